#pragma once

#include "platform/draw/render/Canvas.h"

namespace crumbtrail {

/// Draws into a picture in memory as a graphics card would, and the same on every machine.
class SoftwareCanvas final : public Canvas {
public:
    /// Starts a black picture.
    void Clear(int width, int height) { m_Picture = Image(width, height, {0, 0, 0, 255}); }
    const Image& Picture() const { return m_Picture; }

    std::unique_ptr<Texture> CreateTexture(Image image) override;
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices) override;

private:
    Image m_Picture;
};

}  // namespace crumbtrail
