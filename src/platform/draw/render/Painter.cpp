/*
 * Turns shapes in a graphic's units into pixel polygons, cuts them to the clip rectangle and
 * around the holes, and adds what remains to the draw list. BeginFrame prepares the page cache,
 * the glyph cache and the list, and SetState must then supply the transform, clip and holes before
 * shapes are drawn. The cutting is done on the polygons themselves, with colours and texture
 * coordinates interpolated at each cut, so shapes with different clips can still share a batch.
 */
#include "platform/draw/render/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace crumbtrail {
namespace {

/// Up to this many pixels to an interface unit the small atlases are sharp, and the large ones would shimmer.
constexpr float kSmallAtlasLimit = 0.85f;

// The vertex at `share` of the way along a side, where 0 is `from` and 1 is `to`. The share must
// lie between them, or a channel could leave the range of a byte.
Vertex Between(const Vertex& from, const Vertex& to, float share) {
    const auto mix = [&](float a, float b) {
        return static_cast<std::uint8_t>(std::lround(a + (b - a) * share));
    };
    return {glm::mix(from.position, to.position, share),
            {mix(from.color.r, to.color.r), mix(from.color.g, to.color.g), mix(from.color.b, to.color.b),
             mix(from.color.a, to.color.a)},
            glm::mix(from.uv, to.uv, share)};
}

/// The half of the plane on one side of a level or upright line.
struct HalfPlane {
    // 0 for an upright line, which limits x, and 1 for a level one, which limits y.
    int axis;
    float edge;
    // 1 keeps the larger coordinates, -1 the smaller.
    float direction;

    // Positive inside, zero on the line, negative outside.
    float Depth(Vec2 point) const { return (point[axis] - edge) * direction; }
    HalfPlane Opposite() const { return {axis, edge, -direction}; }
};

std::array<HalfPlane, 4> InsidesOf(const Rect& rect) {
    return {{{1, rect.min.y, 1}, {1, rect.max.y, -1}, {0, rect.min.x, 1}, {0, rect.max.x, -1}}};
}

}  // namespace

/// A convex polygon in pixels.
class Painter::Polygon {
public:
    void Add(const Vertex& corner) {
        if (m_Count < m_Corners.size()) m_Corners[m_Count++] = corner;
    }
    std::span<const Vertex> Corners() const { return {m_Corners.data(), m_Count}; }
    bool IsEmpty() const { return m_Count < 3; }

    // Needs at least one corner, since it starts from the first.
    Rect Bounds() const {
        Rect bounds{m_Corners[0].position, m_Corners[0].position};
        for (const Vertex& corner : Corners()) {
            bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
        }
        return bounds;
    }

    // Walks around the sides, keeps the corners that lie inside and adds a new one wherever a side
    // crosses the line. The order of the corners is kept, and so the part is convex too.
    Polygon Within(const HalfPlane& half) const {
        Polygon part;
        for (std::size_t i = 0; i < m_Count; ++i) {
            const Vertex& from = m_Corners[i];
            const Vertex& to = m_Corners[(i + 1) % m_Count];
            const float fromDepth = half.Depth(from.position);
            const float toDepth = half.Depth(to.position);
            if (fromDepth >= 0) part.Add(from);
            // Only a side with its ends strictly on opposite sides crosses. A corner on the line
            // itself has been added already and must not be doubled.
            if (fromDepth * toDepth < 0) {
                // Depths of 3 and -1 put the crossing at 3 / 4 of the side.
                Vertex crossing = Between(from, to, fromDepth / (fromDepth - toDepth));
                // Removes the rounding of the interpolation, so that the pieces on both sides of a
                // cut meet on exactly the same coordinate.
                crossing.position[half.axis] = half.edge;
                part.Add(crossing);
            }
        }
        return part;
    }

private:
    /// Level and upright cuts give a quadrilateral at most four more sides.
    std::array<Vertex, 8> m_Corners{};
    std::size_t m_Count = 0;
};

void Painter::BeginFrame(Vec2 canvasSize, float pixelsPerUnit) {
    m_PixelsPerUnit = pixelsPerUnit;
    m_Pages.BeginFrame();
    m_Glyphs.BeginFrame();
    m_List.Begin(canvasSize);
}

// Compares bounding boxes, so a turned area may count as seen although only its box reaches into
// the clip.
bool Painter::Sees(const Rect& area) const {
    return m_State.toPixels.Bounds(area).Overlaps(m_State.clip);
}

Patch Painter::Locate(Sprite sprite) {
    const AtlasPlace& place = sprite.Place(SizeInUse());
    return {m_Pages.Get(place.page), place.topLeft, place.bottomRight};
}

void Painter::ReadAhead(std::span<const std::string> atlases) {
    std::vector<int> pages;
    for (const std::string& atlas : atlases) {
        const std::vector<int> more = Sprite::AtlasPages(atlas, SizeInUse());
        pages.insert(pages.end(), more.begin(), more.end());
    }
    m_Pages.ReadAhead(pages);
}

AtlasSize Painter::SizeInUse() const {
    return m_PixelsPerUnit <= kSmallAtlasLimit ? AtlasSize::Small : AtlasSize::Large;
}

Pixel Painter::Ink(Color color, Blend blend) const {
    // Every channel is multiplied by this, which makes the result premultiplied. With a state
    // alpha of 1, a red of 1 at alpha 0.5 becomes 128; the vertex alpha is 128 as well, or 0 when
    // additive.
    const float alpha = std::clamp(color.a, 0.0f, 1.0f) * m_State.alpha;
    const auto channel = [&](float value) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * alpha * 255));
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(blend == Blend::Additive ? 0 : 1)};
}

void Painter::DrawRect(const Rect& area, const Patch& patch, Pixel ink) {
    // The area has y up while the patch is given from its top left, so the area's max.y goes with
    // the patch's top.
    const std::array<Vertex, 4> corners = {{{{area.min.x, area.max.y}, ink, patch.topLeft},
                                            {area.max, ink, {patch.bottomRight.x, patch.topLeft.y}},
                                            {{area.max.x, area.min.y}, ink, patch.bottomRight},
                                            {area.min, ink, {patch.topLeft.x, patch.bottomRight.y}}}};
    DrawPolygon(patch.texture, corners);
}

void Painter::DrawPolygon(const Texture* texture, std::span<const Vertex> corners) {
    Polygon polygon;
    for (const Vertex& corner : corners)
        polygon.Add({m_State.toPixels.Point(corner.position), corner.color, corner.uv});
    const Rect bounds = polygon.Bounds();
    if (!bounds.Overlaps(m_State.clip)) return;
    // A shape wholly inside the clip skips the four cuts.
    if (bounds.Intersection(m_State.clip) != bounds) {
        for (const HalfPlane& inside : InsidesOf(m_State.clip)) polygon = polygon.Within(inside);
    }
    AddAroundHoles(texture, polygon, m_State.holes);
}

// Finds the first hole that the polygon's bounds overlap, splits the polygon around it, and passes
// each piece on with only the holes after it. Earlier holes need no second look: they missed the
// bounds or have been cut out.
void Painter::AddAroundHoles(const Texture* texture, const Polygon& polygon, std::span<const Rect> holes) {
    if (polygon.IsEmpty()) return;
    const Rect bounds = polygon.Bounds();
    const auto hole = std::ranges::find_if(holes, [&](const Rect& rect) { return rect.Overlaps(bounds); });
    if (hole == holes.end()) {
        m_List.Add(texture, polygon.Corners(), bounds.min, bounds.max);
        return;
    }
    Polygon rest = polygon;
    // Each turn splits off what lies beyond one side of the hole and goes on with the rest. A 10
    // by 10 square with a hole from 4 to 6 both ways gives two strips of 10 by 4 and two pieces of
    // 4 by 2. What is left after the fourth side lies in the hole and is dropped.
    for (const HalfPlane& inside : InsidesOf(*hole)) {
        AddAroundHoles(texture, rest.Within(inside.Opposite()), {hole + 1, holes.end()});
        rest = rest.Within(inside);
    }
}

}  // namespace crumbtrail
