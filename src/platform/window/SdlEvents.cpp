#include "platform/window/SdlEvents.h"

#include <SDL.h>

namespace crumbtrail {
namespace {

using Type = InputEvent::Type;

Key KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_LALT:
        case SDLK_RALT: return Key::Alt;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        default: return code >= ' ' && code <= '~' ? Key{code} : Key::None;
    }
}

std::optional<InputEvent> KeyEvent(const SDL_KeyboardEvent& event) {
    const Key key = KeyOf(event.keysym.sym);
    // Holding Escape must not close one pop-up after another.
    if (key == Key::None || (event.repeat && key != Key::Backspace)) return std::nullopt;
    return InputEvent{.type = event.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp, .key = key};
}

std::optional<InputEvent> ButtonEvent(const SDL_MouseButtonEvent& event, Vec2 position) {
    InputEvent input{.type = event.type == SDL_MOUSEBUTTONDOWN ? Type::PointerDown : Type::PointerUp,
                     .position = position};
    switch (event.button) {
        case SDL_BUTTON_LEFT: input.button = PointerButton::Left; break;
        case SDL_BUTTON_RIGHT: input.button = PointerButton::Right; break;
        case SDL_BUTTON_MIDDLE: input.button = PointerButton::Middle; break;
        default: return std::nullopt;
    }
    return input;
}

std::optional<InputEvent> WindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return InputEvent{Type::Pause};
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return InputEvent{Type::Resume};
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<InputEvent> TranslateEvent(const SDL_Event& event, const Affine& windowToScreen) {
    const auto onScreen = [&](int x, int y) { return windowToScreen.Point(Vec2(x, y) + 0.5f); };
    switch (event.type) {
        case SDL_QUIT: return InputEvent{Type::Quit};
        case SDL_WINDOWEVENT: return WindowEvent(event.window);
        case SDL_MOUSEMOTION: return InputEvent{Type::PointerMove, onScreen(event.motion.x, event.motion.y)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return ButtonEvent(event.button, onScreen(event.button.x, event.button.y));
        case SDL_MOUSEWHEEL:
            return InputEvent{.type = Type::Wheel,
                              .position = onScreen(event.wheel.mouseX, event.wheel.mouseY),
                              .wheel = event.wheel.preciseY};
        case SDL_KEYDOWN:
        case SDL_KEYUP: return KeyEvent(event.key);
        case SDL_TEXTINPUT: return InputEvent{.type = Type::Text, .text = event.text.text};
        default: return std::nullopt;
    }
}

}  // namespace crumbtrail
