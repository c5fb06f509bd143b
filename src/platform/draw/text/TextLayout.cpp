/*
 * Decodes a text into characters with their metrics, then breaks it into lines at ever smaller
 * sizes until it fits. Widths are kept in ems, so each character is measured once and only the
 * line limit changes with the size. Lines are index ranges into `m_Characters`, and `Extent` turns
 * them into pixels for `Overflows`.
 */
#include "platform/draw/text/TextLayout.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace crumbtrail {
namespace {

constexpr float kShrinkStep = 0.96f;
/// Forgives rounding when a text is given a box of exactly its own size.
constexpr float kTolerance = 1.0001f;

constexpr char32_t kReplacement = U'\uFFFD';
constexpr std::u32string_view kNeverFirst =
    U"!%),.:;?]}"
    U"…‥’”、。，．：；！？）］｝」』】〕〉》・ー～〜％々ゝゞぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view kNeverLast = U"([{‘“（［｛「『【〔〈《¿¡";

/// Takes one character off the front of the text; a broken sequence gives the replacement character.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: 0 is ASCII, 1 a stray continuation byte. E3 81 82 has
    // length 3, keeps 3 from the lead byte and becomes U+3042.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text and is read as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

bool IsSpace(char32_t code) {
    return code == U' ' || code == U'\u3000';
}

/// Chinese and Japanese are written without spaces. Korean has them, and breaks at them.
bool IsUnspaced(char32_t code) {
    return (code >= U'\u3000' && code <= U'\u30FF') || (code >= U'\u3400' && code <= U'\u9FFF') ||
           (code >= U'\uFF00' && code <= U'\uFF9F');
}

bool MayBreakBetween(char32_t before, char32_t after) {
    // No break before a space: it stays at the end of its line, where `AddLine` trims it.
    if (IsSpace(after) || kNeverFirst.find(after) != kNeverFirst.npos) return false;
    if (kNeverLast.find(before) != kNeverLast.npos) return false;
    // "well-known" may break after its hyphen, "2-3" may not.
    const bool afterHyphen = before == U'-' && after > U'9';
    return IsSpace(before) || afterHyphen || IsUnspaced(before) || IsUnspaced(after);
}

}  // namespace

void TextLayout::Set(std::string_view text, const TextFormat& format) {
    m_Format = format;
    m_Characters.clear();
    while (!text.empty()) {
        const char32_t code = TakeCharacter(text);
        if (code == U'\n') {
            // A line feed is never looked up, so its glyph has index 0 and no width.
            m_Characters.push_back({code});
        } else if (code != U'\r') {
            const char32_t shown = code == U'\t' ? U' ' : code;
            m_Characters.push_back({shown, Font::Get(format.face).Find(shown)});
        }
    }

    // From 30 with a smallest size of 20 this tries 30, 28.8, 27.6 and so on to 20.8; then 20
    // itself is used below, even if the text still overflows.
    for (m_Size = format.size; m_Size > format.smallestSize; m_Size *= kShrinkStep) {
        BreakLines(false);
        if (!Overflows()) return;
    }
    m_Size = std::min(format.size, format.smallestSize);
    BreakLines(true);
}

void TextLayout::BreakLines(bool withinWords) {
    const bool wraps = m_Format.wrap && m_Format.box.x > 0;
    // A box of 300 at size 30 holds 10 ems.
    const float limit = wraps ? m_Format.box.x / m_Size * kTolerance : std::numeric_limits<float>::infinity();
    m_Lines.clear();
    std::size_t begin = 0;
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < m_Characters.size();) {
        const Character& character = m_Characters[i];
        if (wraps && i > begin && MayBreakBetween(m_Characters[i - 1].code, character.code)) lastBreak = i;
        width += character.glyph.advance;
        // The first character is taken even if it is too wide, so that each line makes progress.
        const bool isFull = width > limit && i > begin && !IsSpace(character.code);
        if (character.code == U'\n') {
            AddLine(begin, i++);
        } else if (isFull && (lastBreak > begin || withinWords)) {
            // Goes back to the break; the characters after it are measured again for the next
            // line.
            if (lastBreak > begin) i = lastBreak;
            AddLine(begin, i);
        } else {
            ++i;
            continue;
        }
        begin = i;
        width = 0;
    }
    // A final line feed adds no empty line: "a\n" gives one line, "a\n\nb" three.
    if (begin < m_Characters.size()) AddLine(begin, m_Characters.size());
}

void TextLayout::AddLine(std::size_t begin, std::size_t end) {
    while (end > begin && IsSpace(m_Characters[end - 1].code)) --end;
    Line line{begin, end};
    // Summed afresh, as the running width also counted trimmed spaces and characters beyond the
    // break.
    for (std::size_t i = begin; i < end; ++i) line.width += m_Characters[i].glyph.advance;
    m_Lines.push_back(line);
}

Vec2 TextLayout::Extent() const {
    if (m_Lines.empty()) return Vec2(0);
    const float width = std::ranges::max(m_Lines, {}, &Line::width).width;
    // Three lines at size 20 and spacing 1.5 are 20 * (1 + 3) = 80 high.
    return m_Size * Vec2(width, 1 + m_Format.lineSpacing * static_cast<float>(m_Lines.size() - 1));
}

bool TextLayout::Overflows() const {
    const Vec2 extent = Extent();
    // `BreakLines` has already allowed the tolerance once; the second factor covers the rounding
    // on the way back to pixels.
    const Vec2 room = m_Format.box * kTolerance * kTolerance;
    return (room.x > 0 && extent.x > room.x) || (room.y > 0 && extent.y > room.y);
}

bool TextLayout::LacksGlyph() const {
    return std::ranges::any_of(m_Characters, [](const Character& character) {
        return character.code == kReplacement || (character.glyph.index == 0 && character.code != U'\n');
    });
}

}  // namespace crumbtrail
