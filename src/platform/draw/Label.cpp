#include "platform/draw/Label.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/draw/render/Painter.h"

namespace crumbtrail {
namespace {

/// How far the baseline lies below the top of a line, in ems. It centres capitals and Chinese characters.
constexpr float kAscent = 0.87f;
/// A label whose size on screen has held for this many frames gets glyphs of exactly that size.
constexpr int kFramesToSettle = 3;
/// How much a growing label's glyphs may be enlarged before they are rendered anew.
constexpr float kMaxEnlargement = 1.4f;

FontFace g_DefaultFace = FontFace::Japanese;

/// 0 for the left or top, 1 for the right or bottom.
float Share(auto alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

Label::Label(std::string_view text, const TextStyle& style, Vec2 box) : m_Box(box), m_Text(text) {
    SetStyle(style);
}

void Label::SetDefaultFace(FontFace face) {
    g_DefaultFace = face;
}

void Label::SetText(std::string_view text) {
    if (text == m_Text) return;
    m_Text = text;
    m_TextChanged = true;
}

void Label::SetStyle(const TextStyle& style) {
    m_Style = style;
    m_Color = style.color;
}

const TextLayout& Label::Layout() const {
    const TextFormat format{m_Face.value_or(g_DefaultFace),
                            m_Style.size,
                            m_Style.size * m_Style.smallestScale,
                            m_Style.lineSpacing,
                            m_Box,
                            m_Style.wrap};
    if (m_TextChanged || format != m_Layout.Format()) m_Layout.Set(m_Text, format);
    m_TextChanged = false;
    return m_Layout;
}

Rect Label::Bounds() const {
    const Vec2 size = TextSize();
    const Vec2 corner =
        -m_Box / 2.0f + (m_Box - size) * Vec2(Share(m_Style.align), 1 - Share(m_Style.verticalAlign));
    return {corner, corner + size};
}

void Label::Draw(Painter& painter) const {
    if (m_Text.empty()) return;
    const Rect bounds = Bounds();
    const Vec2 margin(m_Layout.Size());
    if (!painter.Sees({bounds.min - margin, bounds.max + margin})) return;
    ChooseRasterSize(painter);

    const float shrink = m_Layout.Size() / m_Style.size;
    const float outline = m_Style.outline * shrink;
    // The layers behind fade sooner, or they would show through the face and darken it.
    const auto behind = [&](Color color) { return color.WithAlpha(color.a * m_Color.a * m_Color.a); };
    if (m_Style.shadow != Vec2(0))
        DrawLayer(painter, bounds, {behind(m_Style.shadowColor), outline, m_Style.shadow * shrink});
    if (outline > 0) DrawLayer(painter, bounds, {behind(m_Style.outlineColor), outline, Vec2(0)});
    DrawLayer(painter, bounds, {m_Color, 0, Vec2(0)});
}

// Rendering glyphs for every frame of a pop-up's opening would be slow, so a label that is changing size
// makes do with the glyphs it has, or with those of its size when not scaled.
void Label::ChooseRasterSize(const Painter& painter) const {
    const float shown = m_Layout.Size() * glm::length(painter.ToPixels().yAxis);
    m_SteadyFrames =
        std::abs(shown - m_ShownSize) < 0.01f ? std::min(m_SteadyFrames + 1, kFramesToSettle) : 0;
    m_ShownSize = shown;
    const float zoom = painter.PixelsPerInterfaceUnit();
    const bool windowResized = std::exchange(m_Zoom, zoom) != zoom;
    if (m_SteadyFrames == kFramesToSettle) {
        m_RasterSize = shown;
    } else if (windowResized || shown > m_RasterSize * kMaxEnlargement) {
        m_RasterSize = std::max(shown, m_Layout.Size() * zoom);
    }
    m_RasterSize = std::clamp(m_RasterSize, 1.0f, GlyphCache::kLargestSize);
}

void Label::DrawLayer(Painter& painter, const Rect& bounds, const Layer& layer) const {
    const Affine& toPixels = painter.ToPixels();
    const bool isPixelExact = toPixels.xAxis.y == 0 && std::abs(m_RasterSize - m_ShownSize) < 0.01f;
    const float size = m_Layout.Size();
    const float unitsPerPixel = size / m_RasterSize;
    const Pixel ink = painter.Ink(layer.color);

    float baseline = bounds.max.y - kAscent * size + layer.offset.y;
    for (const TextLayout::Line& line : m_Layout.Lines()) {
        const float slack = bounds.max.x - bounds.min.x - line.width * size;
        Vec2 pen(bounds.min.x + slack * Share(m_Style.align) + layer.offset.x, baseline);
        baseline -= size * m_Style.lineSpacing;
        if (isPixelExact) {
            const float row = toPixels.Point(pen).y;
            pen.y += (std::round(row) - row) / toPixels.yAxis.y;
        }
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Font::Glyph& glyph = m_Layout.Characters()[i].glyph;
            const GlyphCache::Entry& entry = painter.Glyphs().Get(
                m_Layout.Format().face, glyph.index, m_RasterSize, layer.outline / unitsPerPixel);
            if (entry.texture) {
                painter.DrawRect({pen + entry.area.min * unitsPerPixel, pen + entry.area.max * unitsPerPixel},
                                 {entry.texture, entry.uvTopLeft, entry.uvBottomRight}, ink);
            }
            pen.x += glyph.advance * size;
        }
    }
}

}  // namespace crumbtrail
