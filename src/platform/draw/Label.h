#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/draw/text/TextLayout.h"
#include "platform/scene/Graphic.h"

namespace crumbtrail {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// The look of a label. Lengths are in its object's units; outline and shadow shrink with the text.
struct TextStyle {
    float size = 32;
    Color color = kWhite;
    float outline = 0;  ///< Thickness.
    Color outlineColor = kBlack;
    Vec2 shadow{0};  ///< Offset; (0, -3) lies below.
    Color shadowColor{0, 0, 0, 0.4f};
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;            ///< Otherwise only line feeds break lines.
    float smallestScale = 0.5f;  ///< How far the text may shrink to fit its box; 1 forbids it.
    float lineSpacing = 1.25f;
};

/// Draws text in any of the game's languages, wrapped and shrunk to fit its box. The font is not touched
/// until the label is drawn or measured.
///
/// The box is centred on the object. A side of 0 sets no limit, and the text is then aligned to the object
/// itself: left-aligned text begins there, top-aligned text hangs from it.
class Label : public Graphic {
public:
    explicit Label(std::string_view text = {}, const TextStyle& style = {}, Vec2 box = Vec2(0));

    /// The face of all labels that have none of their own: that of the player's language.
    static void SetDefaultFace(FontFace face);

    const std::string& Text() const { return m_Text; }
    void SetText(std::string_view text);
    /// Takes the style, and its colour as `m_Color`.
    void SetStyle(const TextStyle& style);
    const TextStyle& Style() const { return m_Style; }

    const TextLayout& Layout() const;
    /// The area that the text covers, in the object's own units.
    Rect Bounds() const;
    Vec2 TextSize() const { return Layout().Extent(); }
    /// Whether the text is too large for the box even at its smallest.
    bool Overflows() const { return Layout().Overflows(); }
    bool LacksGlyph() const { return Layout().LacksGlyph(); }

    void Draw(Painter& painter) const override;

    Vec2 m_Box;
    std::optional<FontFace> m_Face;

private:
    /// One pass over the text: its shadow, its outline or its face.
    struct Layer {
        Color color;
        float outline;
        Vec2 offset;
    };

    void ChooseRasterSize(const Painter& painter) const;
    void DrawLayer(Painter& painter, const Rect& bounds, const Layer& layer) const;

    std::string m_Text;
    TextStyle m_Style;
    mutable TextLayout m_Layout;
    mutable bool m_TextChanged = true;
    mutable float m_ShownSize = 0;   ///< Pixels to the em when last drawn.
    mutable float m_RasterSize = 0;  ///< Pixels to the em of the glyphs in use.
    mutable float m_Zoom = 0;        ///< Pixels to the interface unit when last drawn.
    mutable int m_SteadyFrames = 0;
};

}  // namespace crumbtrail
