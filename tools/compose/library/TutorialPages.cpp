/*
 * Turns the `page` lines of sketches into the JSON pages of the tutorial. `TutorialText` goes
 * through the sketches by number, and `MakePage` fills in the common fields, then lets the kind of
 * page add its own. `ShowSwap` and `ShowLayers` gather cells and pass them to `Uncover`, while
 * `PointAt` aims at something outside the board. These helpers overwrite defaults such as the
 * height of the speech, so the defaults must be set first.
 */
#include "compose/library/TutorialPages.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "foundation/common/DataError.h"

namespace crumbtrail::compose {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kMonsterPage = 11;
constexpr int kSpeechAbove = 270;
constexpr int kSpeechBelow = -490;
/// By target: the moves, the goals and the score at the top of the screen, then the three boosters.
constexpr int kTargetWidths[] = {164, 316, 200, 140, 140, 140};
constexpr int kTargetHeight = 140;
constexpr int kFirstBooster = 3;

// Reads a word such as "3,4" as x 3 and y 4. The character between the digits is not looked at,
// and a word shorter than three characters throws.
int ToCell(const std::string& word) {
    return CellIndex(word.at(0) - '0', word.at(2) - '0');
}

/// Uncovers the cells, of which the first `touched` are to be touched, and keeps the speech off them.
void Uncover(Json& page, const Sketch& sketch, const std::vector<int>& cells, std::size_t touched) {
    for (std::size_t i = 0; i < cells.size(); ++i)
        page["List_MaskBoard"].push_back(
            {{"coordinate", {CellX(cells[i]), CellY(cells[i])}}, {"touch", i < touched}});
    // The game centres the rows that are in use.
    const int topMargin = (kBoardSize - 1 - CellY(sketch.layers.front().Cells().back())) / 2;
    // If the last used row is 6, the margin is (8 - 6) / 2 = 1. A topmost cell in row 1 then
    // appears in row 2, which is under 3, so the speech moves below. The sum takes the drawing to
    // start at row 0.
    if (CellY(std::ranges::min(cells)) + topMargin < 3) page["m_TalkBox_Hight"] = kSpeechBelow;
}

void ShowSwap(Json& page, const Sketch& sketch, int from, int to) {
    const Layer& board = sketch.layers.front();
    // The two swapped cells come first because `Uncover` marks the first two as the ones to touch.
    std::vector<int> cells{from, to};
    for (const int cell : board.Cells()) {
        // Other pieces with the mark of the moved one are uncovered too, unless that mark is 'o'.
        if (cell != from && board.marks[cell] == board.marks[from] && board.marks[cell] != 'o')
            cells.push_back(cell);
    }
    Uncover(page, sketch, cells, 2);
}

void ShowLayers(Json& page, const Sketch& sketch, const Words& names) {
    std::vector<int> cells;
    for (const std::string& name : names) {
        const Layer* layer = sketch.FindLayer(name);
        if (!layer) throw DataError("a page shows " + name + ", which is not drawn");
        std::ranges::copy(layer->Cells(), std::back_inserter(cells));
    }
    // Zero touched cells: the page shows these cells without asking for a touch.
    Uncover(page, sketch, cells, 0);
}

void PointAt(Json& page, int target) {
    if (target < 0 || target >= std::ssize(kTargetWidths)) throw DataError("a page points at nothing");
    page["List_MaskTarget"].push_back(
        {{"index", target}, {"bound", {kTargetWidths[target], kTargetHeight}}, {"arrow", true}});
    // True for targets 0 to 2, at the top of the screen, and false for the boosters.
    page["m_ArrowBottom"] = target < kFirstBooster;
    page["m_TalkBox_Hight"] = 0;
    if (target == 0) page["m_CharacterPosition"] = "Right";  // Out of the arrow's way.
}

Json MakePage(const Sketch& sketch, int index, const Words& words) {
    // `words` holds the text's index, then perhaps a kind and its arguments. With no kind, the
    // page has speech alone.
    Json page{{"m_Stage", sketch.Number("stage", 0)},
              {"m_Page", index},
              {"m_TextTableIndex", ToNumber(words.at(0))},
              {"m_CharacterPosition", "Left"},
              {"m_TalkBox_Hight", kSpeechAbove}};
    const std::string kind = words.size() > 1 ? words[1] : "";
    if (kind == "swap") {
        ShowSwap(page, sketch, ToCell(words.at(2)), ToCell(words.at(3)));
    } else if (kind == "show") {
        ShowLayers(page, sketch, {words.begin() + 2, words.end()});
    } else if (kind == "point") {
        PointAt(page, ToNumber(words.at(2)));
    } else if (kind == "monster") {
        // The game moves the hole to wherever the monster is by then.
        page["m_Page"] = kMonsterPage;
        // Cell 0 merely fills the place, but it also takes part in choosing the height of the
        // speech.
        Uncover(page, sketch, {0}, 1);
    } else if (!kind.empty()) {
        throw DataError(kind + " is no kind of page");
    }
    return page;
}

}  // namespace

std::string TutorialText(const std::map<int, Sketch>& drawn) {
    Words pages;
    for (const auto& [number, sketch] : drawn) {
        int index = 0;
        // The index starts at 0 again for each sketch. `dump` without an indent keeps a page on
        // one line.
        for (const Words& words : sketch.All("page"))
            pages.push_back(MakePage(sketch, index++, words).dump());
    }
    return fmt::format("[\n{}\n]\n", fmt::join(pages, ",\n"));
}

}  // namespace crumbtrail::compose
