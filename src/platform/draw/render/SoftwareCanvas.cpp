/*
 * Rasterises triangles on the processor. DrawTriangles passes each three vertices to Fill, which
 * tests pixel centres against the triangle's edges, interpolates colour and texture coordinates,
 * and blends the result into the picture. The edge tests use whole numbers, so triangles that
 * share a side neither overlap nor leave a gap along it.
 */
#include "platform/draw/render/SoftwareCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/common.hpp>
#include <glm/vec4.hpp>

namespace crumbtrail {
namespace {

/// Corners snap to this fraction of a pixel, which makes the test for "inside" exact.
constexpr int kSubpixels = 256;

glm::vec4 Channels(Pixel pixel) {
    return {pixel.r, pixel.g, pixel.b, pixel.a};
}

class SoftwareTexture final : public Texture {
public:
    explicit SoftwareTexture(Image image) : m_Image(std::move(image)) {}

    void Paste(const Image& image, int x, int y) override { m_Image.Paste(image, x, y); }

    // Mixes the four nearest texels. Their centres lie at halves, hence the shift by 0.5: on a
    // texture 4 wide, u = 0.5 gives 1.5, midway between texels 1 and 2.
    glm::vec4 Sample(Vec2 uv) const {
        const Vec2 position = uv * Vec2(m_Image.width, m_Image.height) - 0.5f;
        // Rounding down matters at the border: -0.5 must give -1 with weight 0.5. Both texels are
        // then clamped to the first one.
        const Vec2 corner = glm::floor(position);
        const Vec2 weight = position - corner;
        const auto texel = [&](int right, int down) {
            return Channels(m_Image.At(std::clamp(static_cast<int>(corner.x) + right, 0, m_Image.width - 1),
                                       std::clamp(static_cast<int>(corner.y) + down, 0, m_Image.height - 1)));
        };
        return glm::mix(glm::mix(texel(0, 0), texel(1, 0), weight.x),
                        glm::mix(texel(0, 1), texel(1, 1), weight.x), weight.y);
    }

private:
    Image m_Image;
};

// A directed side of a triangle in whole subpixels: its start and the way to its end. The 64 bits
// leave room for the products in Side.
struct Edge {
    Edge(Vec2 from, Vec2 to) : x(Snap(from.x)), y(Snap(from.y)), dx(Snap(to.x) - x), dy(Snap(to.y) - y) {}

    static std::int64_t Snap(float coordinate) { return std::lround(coordinate * kSubpixels); }

    /// Grows with the distance of a point on the inner side.
    std::int64_t Side(std::int64_t pointX, std::int64_t pointY) const {
        return dx * (pointY - y) - dy * (pointX - x);
    }
    std::int64_t SideOfPixel(int column, int row) const {
        // Tests the middle of the pixel: column 2 is tested at 2 * 256 + 128 = 640.
        return Side(column * kSubpixels + kSubpixels / 2, row * kSubpixels + kSubpixels / 2);
    }
    /// A pixel exactly on an edge belongs to one of the two triangles that share it.
    bool Admits(std::int64_t side) const {
        // Two triangles wound alike run along their shared side in opposite directions, so dy and
        // dx change sign and just one of them passes. Were both to pass, a translucent shape would
        // show a seam where it is blended twice.
        return side > 0 || (side == 0 && (dy < 0 || (dy == 0 && dx > 0)));
    }

    std::int64_t x, y, dx, dy;
};

void Blend(Pixel& target, glm::vec4 color) {
    // The 0.5 rounds, since the casts below cut off fractions. A channel of 128 at alpha 128 over
    // 100 gives 128 + 49.8 + 0.5, stored as 178.
    const glm::vec4 sum = glm::min(color + Channels(target) * (1 - color.a / 255) + 0.5f, 255.0f);
    target = {static_cast<std::uint8_t>(sum.r), static_cast<std::uint8_t>(sum.g),
              static_cast<std::uint8_t>(sum.b), 255};
}

void Fill(Image& picture, const SoftwareTexture* texture, const Vertex& a, const Vertex& b, const Vertex& c) {
    const Edge facingA(b.position, c.position);
    const Edge facingB(c.position, a.position);
    const Edge facingC(a.position, b.position);
    // Twice the triangle's area in square subpixels, negative when the corners run the other way
    // round.
    const std::int64_t area = facingA.Side(facingC.x, facingC.y);
    // Swapping two corners makes the area positive, so this goes only one call deep. The next line
    // then ends this call, and also drops triangles without area.
    if (area < 0) Fill(picture, texture, a, c, b);
    if (area <= 0) return;

    // The range is kept within the picture, so At is not asked for a pixel outside it.
    const Vec2 low = glm::max(glm::min(a.position, glm::min(b.position, c.position)), 0.0f);
    const Vec2 high = glm::min(glm::max(a.position, glm::max(b.position, c.position)),
                               Vec2(picture.width - 1, picture.height - 1));
    const glm::vec4 colorA = Channels(a.color);
    const glm::vec4 towardsB = Channels(b.color) - colorA;
    const glm::vec4 towardsC = Channels(c.color) - colorA;
    for (int y = static_cast<int>(low.y); y <= static_cast<int>(high.y); ++y) {
        for (int x = static_cast<int>(low.x); x <= static_cast<int>(high.x); ++x) {
            const std::int64_t sideB = facingB.SideOfPixel(x, y);
            const std::int64_t sideC = facingC.SideOfPixel(x, y);
            // The three sides of a point always add up to the area, so the one facing A follows
            // from the other two.
            if (!facingB.Admits(sideB) || !facingC.Admits(sideC) || !facingA.Admits(area - sideB - sideC))
                continue;
            // The shares of corners B and C in this pixel; A has what remains up to 1. At corner B
            // itself ofB is 1 and ofC is 0.
            const float ofB = static_cast<float>(sideB) / static_cast<float>(area);
            const float ofC = static_cast<float>(sideC) / static_cast<float>(area);
            glm::vec4 color = colorA + towardsB * ofB + towardsC * ofC;
            // Both factors run from 0 to 255, so one division brings the product back to that
            // range.
            if (texture) color *= texture->Sample(a.uv + (b.uv - a.uv) * ofB + (c.uv - a.uv) * ofC) / 255.0f;
            Blend(picture.At(x, y), color);
        }
    }
}

}  // namespace

std::unique_ptr<Texture> SoftwareCanvas::CreateTexture(Image image) {
    return std::make_unique<SoftwareTexture>(std::move(image));
}

void SoftwareCanvas::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices) {
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        // The cast is unchecked: a texture must come from the CreateTexture of a SoftwareCanvas,
        // or be null.
        Fill(m_Picture, static_cast<const SoftwareTexture*>(texture), vertices[i], vertices[i + 1],
             vertices[i + 2]);
    }
}

}  // namespace crumbtrail
