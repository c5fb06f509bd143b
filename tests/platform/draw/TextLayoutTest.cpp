/*
 * Lays out short texts without drawing them and checks where lines break, how far the size shrinks
 * and when a layout reports that it cannot show its text. LayOut makes a layout with one fixed
 * style, and LinesOf turns its lines back into strings that can be compared.
 */
#include <gmock/gmock.h>

#include "platform/draw/text/TextLayout.h"

namespace crumbtrail {
namespace {

constexpr float kSize = 20;

// The smallest size defaults to the full size, so nothing shrinks unless a test asks for it. A
// side of 0 in the box sets no limit.
TextLayout LayOut(std::string_view text, Vec2 box, float smallestSize = kSize) {
    TextLayout layout;
    layout.Set(text, {.size = kSize, .smallestSize = smallestSize, .box = box});
    return layout;
}

std::vector<std::u32string> LinesOf(const TextLayout& layout) {
    std::vector<std::u32string> lines;
    for (const TextLayout::Line& line : layout.Lines()) {
        std::u32string& text = lines.emplace_back();
        // A line is a half-open range of the layout's characters, so an empty line has begin equal
        // to end and gives an empty string.
        for (std::size_t i = line.begin; i < line.end; ++i) text += layout.Characters()[i].code;
    }
    return lines;
}

TEST(TextLayout, BreaksLinesAsEachLanguageDoes) {
    const struct {
        const char* rule;
        const char* text;
        // The width of the box in multiples of the text size: 5.5 becomes 5.5 * 20 = 110 units.
        float ems;
        std::vector<std::u32string> lines;
    } cases[] = {
        {"after spaces, which are dropped", "pear and  cheese pie", 5.5f, {U"pear and", U"cheese pie"}},
        {"at line feeds, empty lines too", "a\r\n\nb", 5, {U"a", U"", U"b"}},
        {"after a hyphen", "food-truck", 4, {U"food-", U"truck"}},
        {"not before a spaced mark", "on y va !", 3.6f, {U"on y", U"va !"}},
        {"within a word as a last resort", "000000", 2, {U"000", U"000"}},
        {"between Chinese characters", "消除所有水果", 4, {U"消除所有", U"水果"}},
        {"not before a full stop", "消除水果。好", 4, {U"消除水", U"果。好"}},
        {"not after an opening bracket", "これは「パン」", 4, {U"これは", U"「パン」"}},
        {"not before a small kana", "いちごジャム", 4, {U"いちご", U"ジャム"}},
        {"not within a number among characters", "获得1000金币", 4, {U"获得", U"1000金", U"币"}},
        {"Korean at its spaces", "과일을 모으세요", 5.5f, {U"과일을", U"모으세요"}},
    };
    for (const auto& c : cases) {
        const TextLayout layout = LayOut(c.text, {c.ems * kSize, 0});
        EXPECT_EQ(LinesOf(layout), c.lines) << c.rule;
        EXPECT_FALSE(layout.Overflows()) << c.rule;
    }
}

TEST(TextLayout, ShrinksNoMoreThanItMustAndRatherThanSplitAWord) {
    const float natural = LayOut("Einstellungen", {0, 0}).Extent().x;
    // A box that fits exactly must not cause any shrinking.
    EXPECT_EQ(LayOut("Einstellungen", {natural, kSize}, 10).Size(), kSize);

    // Three quarters of the width call for 20 * 0.75 = 15 at most. The height of 100 has room for
    // a second line, but shrinking must come before splitting the word.
    const TextLayout shrunk = LayOut("Einstellungen", {natural * 0.75f, 100}, 10);
    EXPECT_EQ(shrunk.Lines().size(), 1U);
    EXPECT_THAT(shrunk.Size(), testing::AllOf(testing::Gt(14), testing::Le(15)));
}

TEST(TextLayout, ReportsWhatCannotBeShown) {
    const char* text = "Collect all of the strawberries before the moves run out";
    EXPECT_FALSE(LayOut(text, {200, 40}, 10).Overflows());
    EXPECT_TRUE(LayOut(text, {100, 20}, 10).Overflows());

    EXPECT_FALSE(LayOut("Größe ñ é Привет\n한글 かな 简體", {0, 0}).LacksGlyph());
    EXPECT_TRUE(LayOut("ไทย", {0, 0}).LacksGlyph());
    // These are the first two bytes of a three-byte UTF-8 character.
    EXPECT_TRUE(LayOut("cut off \xE3\x81", {0, 0}).LacksGlyph());
}

}  // namespace
}  // namespace crumbtrail
