#pragma once

#include "platform/draw/render/Canvas.h"

struct SDL_Renderer;
struct SDL_Window;

namespace crumbtrail {

/// Draws in a window through the graphics card, or through the system's software stand-in for one.
class SdlCanvas final : public Canvas {
public:
    /// Throws `FatalError` when the window cannot be drawn in.
    explicit SdlCanvas(SDL_Window* window);

    /// The window's size in pixels, which on a dense display are more than its points.
    Vec2 Size() const;
    /// Starts a frame of one opaque colour.
    void Clear(Color color = kBlack);
    void Present();

    std::unique_ptr<Texture> CreateTexture(Image image) override;
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices) override;

private:
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> m_Renderer;
};

}  // namespace crumbtrail
