#pragma once

#include <span>
#include <vector>

#include "platform/draw/Blend.h"
#include "platform/draw/Sprite.h"
#include "platform/draw/render/DrawList.h"
#include "platform/draw/render/GlyphCache.h"
#include "platform/draw/render/PageCache.h"

namespace crumbtrail {

/// An area of a texture.
struct Patch {
    const Texture* texture = nullptr;
    Vec2 topLeft{0};
    Vec2 bottomRight{0};

    /// The texture coordinates of a point of the patch: (0, 0) is its bottom left corner, (1, 1) its top
    /// right.
    Vec2 At(Vec2 share) const {
        return {topLeft.x + (bottomRight.x - topLeft.x) * share.x,
                bottomRight.y + (topLeft.y - bottomRight.y) * share.y};
    }
};

/// What a graphic draws with. It takes shapes in the graphic's own units, cuts away what is clipped or
/// masked, and hands the rest to the draw list; so neither clipping nor blending costs a draw call.
class Painter {
public:
    /// Where and how the next shapes appear. The rectangles are in pixels.
    struct State {
        Affine toPixels;
        float alpha = 1;
        Rect clip;
        std::span<const Rect> holes;
    };

    explicit Painter(Canvas& canvas) : m_Pages(canvas), m_Glyphs(canvas) {}

    /// `pixelsPerUnit` is the size of one interface unit on the canvas.
    void BeginFrame(Vec2 canvasSize, float pixelsPerUnit);
    void SetState(const State& state) { m_State = state; }
    const DrawList& Result() const { return m_List; }

    const Affine& ToPixels() const { return m_State.toPixels; }
    float PixelsPerInterfaceUnit() const { return m_PixelsPerUnit; }
    /// Whether any of the area can be seen. Asking before `Locate` keeps unseen pages from being loaded.
    bool Sees(const Rect& area) const;
    Patch Locate(Sprite sprite);
    /// Starts reading the pages of these atlases, in the size that this frame drew in.
    void ReadAhead(std::span<const std::string> atlases);
    GlyphCache& Glyphs() { return m_Glyphs; }
    /// The vertex colour that draws with this tint and blend.
    Pixel Ink(Color color, Blend blend = Blend::Normal) const;

    void DrawRect(const Rect& area, const Patch& patch, Pixel ink);
    /// A convex polygon of three or four corners.
    void DrawPolygon(const Texture* texture, std::span<const Vertex> corners);

private:
    class Polygon;

    AtlasSize SizeInUse() const;

    void AddAroundHoles(const Texture* texture, const Polygon& polygon, std::span<const Rect> holes);

    PageCache m_Pages;
    GlyphCache m_Glyphs;
    DrawList m_List;
    State m_State;
    float m_PixelsPerUnit = 1;
};

}  // namespace crumbtrail
