#pragma once

#include <memory>
#include <string>

#include "platform/draw/render/Renderer.h"
#include "platform/runtime/Display.h"
#include "platform/window/SdlCanvas.h"

namespace crumbtrail {

/// The game's window. It opens in the shape of the screen, as large as suits the display; from then on its
/// size is the player's to choose, and the picture is letterboxed into it.
class Window final : public Display {
public:
    /// Keeps SIGINT and SIGTERM waiting until a window is open to report them as the wish to quit.
    /// Call it before any thread is started.
    static void HoldQuitSignals();

    /// Shows the reason why the game cannot go on in a box of its own, and waits until the player closes it.
    /// Without a display it does nothing.
    static void ShowFatalError(const std::string& title, const std::string& message);

    /// Throws `FatalError` when there is no display to open it on.
    Window(const std::string& title, Vec2 screenSize, Sprite icon);

    void Poll(std::vector<InputEvent>& events) override;
    void Present(const Scene& scene) override;
    glm::ivec2 Resolution() const override;

private:
    /// Holds the connection to the window system.
    struct Video {
        Video();
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    void SetIcon(Sprite icon);

    Video m_Video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_Window;
    SdlCanvas m_Canvas;
    Renderer m_Renderer;
    Vec2 m_ScreenSize;
    Sprite m_Icon;  ///< Until it is set, in the second frame.
    int m_FramesShown = 0;
};

}  // namespace crumbtrail
