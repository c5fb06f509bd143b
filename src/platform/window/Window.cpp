#include "platform/window/Window.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>

#include <SDL.h>

#include "platform/scene/Scene.h"
#include "platform/system/FatalError.h"
#include "platform/window/SdlEvents.h"

namespace crumbtrail {
namespace {

/// The share of the display that a new window may take, which leaves room for its title bar.
constexpr float kDisplayShare = 0.9f;
/// New windows come in steps of this scale, which keep the screen's proportions in whole pixels.
constexpr float kScaleStep = 1.f / 16;
constexpr float kSmallestScale = 0.25f;

void MaskQuitSignals(int how) {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(how, &signals, nullptr);
}

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

glm::ivec2 SizeForDisplay(Vec2 screenSize) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return screenSize;
    const float fitting = FitScreen(screenSize, Vec2(usable.w, usable.h) * kDisplayShare).xAxis.x;
    return screenSize * std::max(std::floor(fitting / kScaleStep) * kScaleStep, kSmallestScale);
}

SDL_Window* Open(const std::string& title, Vec2 screenSize) {
    const glm::ivec2 size = SizeForDisplay(screenSize);
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw FatalError(std::string("Cannot open a window: ") + SDL_GetError());
    const glm::ivec2 smallest = screenSize * kSmallestScale;
    SDL_SetWindowMinimumSize(window, smallest.x, smallest.y);
    return window;
}

}  // namespace

void Window::ShowFatalError(const std::string& title, const std::string& message) {
    // Return and Escape both close it, so that it also answers a keyboard.
    const SDL_MessageBoxButtonData button{
        SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "OK"};
    const SDL_MessageBoxData box{
        SDL_MESSAGEBOX_ERROR, nullptr, title.c_str(), message.c_str(), 1, &button, nullptr};
    int pressed = 0;
    // With no game to save, a wish to quit may end the program at once.
    signal(SIGINT, SIG_DFL);
    signal(SIGTERM, SIG_DFL);
    MaskQuitSignals(SIG_UNBLOCK);
    SDL_ShowMessageBox(&box, &pressed);
}

Window::Video::Video() {
    // Left to itself SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER overrides this hint.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw FatalError(std::string("There is no display to open a window on: ") + SDL_GetError());
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::HoldQuitSignals() {
    MaskQuitSignals(SIG_BLOCK);
    // A shell starts background jobs with SIGINT ignored, and SDL leaves an ignored signal alone.
    std::signal(SIGINT, SIG_DFL);
}

Window::Window(const std::string& title, Vec2 screenSize, Sprite icon)
    : m_Window(Open(title, screenSize), SDL_DestroyWindow),
      m_Canvas(m_Window.get()),
      m_Renderer(m_Canvas),
      m_ScreenSize(screenSize),
      m_Icon(icon) {
    MaskQuitSignals(SIG_UNBLOCK);
}

void Window::SetIcon(Sprite icon) {
    const AtlasPlace& place = icon.Place(AtlasSize::Small);
    const Image page = Image::LoadPng(Sprite::PageFile(place.page));
    const Vec2 pageSize(page.width, page.height);
    const glm::ivec2 corner = glm::round(place.topLeft * pageSize);
    const glm::ivec2 size = glm::round((place.bottomRight - place.topLeft) * pageSize);
    Image image = page.Crop(corner.x, corner.y, size.x, size.y);

    constexpr int kBytes = sizeof(Pixel);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), size.x, size.y, kBytes * 8,
                                                              size.x * kBytes, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(m_Window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::Poll(std::vector<InputEvent>& events) {
    SDL_PumpEvents();  // Brings the window's size up to date.
    // The pointer is reported in the window's points, not its pixels.
    glm::ivec2 points;
    SDL_GetWindowSize(m_Window.get(), &points.x, &points.y);
    const Affine windowToScreen = FitScreen(m_ScreenSize, points).Inverse();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (std::optional<InputEvent> input = TranslateEvent(event, windowToScreen))
            events.push_back(std::move(*input));
    }
}

void Window::Present(const Scene& scene) {
    // Its page takes a while to read, and the first frame should not wait for it.
    if (m_Icon && m_FramesShown > 0) SetIcon(std::exchange(m_Icon, Sprite{}));
    ++m_FramesShown;
    m_ScreenSize = scene.ScreenSize();
    // A backdrop that fills the window is cleared to rather than drawn, which in software is much faster.
    const Vec2 size = m_Canvas.Size();
    const Rect screen = FitScreen(m_ScreenSize, size).Bounds(Rect::Around(Vec2{0}, m_ScreenSize));
    const bool filled = scene.Backdrop().a >= 1 && screen.min.x <= 0.5f && screen.min.y <= 0.5f &&
                        screen.max.x >= size.x - 0.5f && screen.max.y >= size.y - 0.5f;
    const Color cleared = filled ? scene.Backdrop() : kBlack;
    m_Canvas.Clear(cleared);
    m_Renderer.Render(scene, size, cleared);
    m_Canvas.Present();
    m_Renderer.ReadAhead(scene);
}

glm::ivec2 Window::Resolution() const {
    return glm::round(m_ScreenSize * FitScreen(m_ScreenSize, m_Canvas.Size()).xAxis.x);
}

}  // namespace crumbtrail
