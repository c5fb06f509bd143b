#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/draw/text/Font.h"

namespace crumbtrail {

/// What decides where a text's lines break and how large it comes out.
struct TextFormat {
    FontFace face = FontFace::Japanese;
    float size = 0;
    float smallestSize = 0;
    float lineSpacing = 1;  ///< From baseline to baseline, in ems.
    Vec2 box{0};            ///< A side of 0 sets no limit.
    bool wrap = true;

    bool operator==(const TextFormat&) const = default;
};

/// A text broken into lines, at the largest size at which it fits its box.
class TextLayout {
public:
    struct Character {
        char32_t code = 0;
        Font::Glyph glyph;
    };

    struct Line {
        std::size_t begin = 0;  ///< Into `Characters`.
        std::size_t end = 0;
        float width = 0;  ///< In ems.
    };

    /// Lays out UTF-8 text. Lines break at line feeds, after spaces and hyphens, and between Chinese and
    /// Japanese characters; within a word only if it is too long even at the smallest size.
    void Set(std::string_view text, const TextFormat& format);

    const TextFormat& Format() const { return m_Format; }
    const std::vector<Character>& Characters() const { return m_Characters; }
    const std::vector<Line>& Lines() const { return m_Lines; }
    /// The font size after shrinking.
    float Size() const { return m_Size; }
    /// The width of the longest line and the height of all.
    Vec2 Extent() const;
    bool Overflows() const;
    bool LacksGlyph() const;

private:
    void BreakLines(bool withinWords);
    void AddLine(std::size_t begin, std::size_t end);

    TextFormat m_Format;
    std::vector<Character> m_Characters;
    std::vector<Line> m_Lines;
    float m_Size = 0;
};

}  // namespace crumbtrail
