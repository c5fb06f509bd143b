#pragma once

#include <memory>
#include <span>

#include "platform/core/Math.h"
#include "platform/draw/Image.h"

namespace crumbtrail {

/// Colours are premultiplied throughout. A colour with no alpha therefore adds its light to what lies
/// behind, and glows share their draw calls with everything else.
struct Vertex {
    Vec2 position;  ///< On a canvas: pixels from the top left corner.
    Pixel color;
    Vec2 uv;
};

/// A picture that a canvas can draw from. It must not outlive its canvas.
class Texture {
public:
    virtual ~Texture() = default;

    /// Overwrites the area whose top left corner is (x, y).
    virtual void Paste(const Image& image, int x, int y) = 0;
};

/// What the renderer draws on: a window, or a picture in memory.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual std::unique_ptr<Texture> CreateTexture(Image image) = 0;

    /// One draw call, of three vertices to a triangle. Without a texture the colours are drawn plain.
    virtual void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices) = 0;
};

}  // namespace crumbtrail
