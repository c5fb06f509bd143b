/*
 * Keeps the board moving until it settles, then starts the steps that follow a move. Each frame
 * pulls pieces down, then tries the flagged cells against a table of shapes; an accepted match
 * only marks its cells, and the burst follows for the whole board at once. The lists list_x and
 * list_y are scratch space that SpecailItemCondition fills and AcceptMatch reads, so the two must
 * be called in that order for the same cell.
 */
#include "engine/steps/MatchingStep.h"

#include "engine/match/MatchManager.h"
#include "engine/missions/MissionManager.h"
#include "engine/steps/MergeAnimation.h"

namespace crumbtrail {

// The lists hold the cell's partners without the cell itself, so five in a line means a size of 4
// and a plain match of three a size of 2.
struct MatchingStep::Shape {
    /// Judges the partners in the cell's row and column; for a square, `row` holds the square's.
    bool (*fits)(const Board& cell, const Board::List& row, const Board::List& column);
    // None marks the plain match, which leaves no special piece.
    ItemType leaves;
    const char* sound;
};

namespace {

using List = Board::List;

bool Cross(const Board&, const List& row, const List& column) {
    return row.size() >= 2 && column.size() >= 2;
}

/// An L with the cell at its corner, as against a T or a plus.
bool Corner(const Board& cell, const List& row, const List& column) {
    // Both ends lie on the same side of the cell. For a cell at X 3, partners at 4 and 5 give
    // false and false, a corner; partners at 2 and 4 give true and false, a T or plus.
    return Cross(cell, row, column) && (row.front()->X < cell.X) == (row.back()->X < cell.X) &&
           (column.front()->Y < cell.Y) == (column.back()->Y < cell.Y);
}

/// Larger shapes first. A line of four leaves the piece that fires across it.
constexpr MatchingStep::Shape kShapes[] = {
    {[](const Board&, const List& x, const List& y) { return x.size() >= 4 || y.size() >= 4; },
     ItemType::Rainbow, "5m"},
    {Corner, ItemType::Bomb, "6m"},
    {Cross, ItemType::Line_C, "6m"},
    {[](const Board&, const List&, const List& y) { return y.size() >= 3; }, ItemType::Line_X, "4m"},
    {[](const Board&, const List& x, const List&) { return x.size() >= 3; }, ItemType::Line_Y, "4m"},
    {[](const Board&, const List& square, const List&) { return square.size() == 3; }, ItemType::Butterfly,
     "4m"},
    {[](const Board&, const List& x, const List& y) { return x.size() == 2 || y.size() == 2; },
     ItemType::None, ""},
};

}  // namespace

void MatchingStep::Step_Process() {
    if (MatchMgr.SpecialEffect) return;
    CheckFood();
    RunGravity();
    CheckMatchCondition();
    CheckRing();
    const bool settled = MatchMgr.IsSettled();
    // Read and cleared together, so several matches in one frame raise the combo once.
    if (std::exchange(MatchBrust, false)) {
        MatchMgr.ComboPlus(true);
        MissionMgr.SequenceInit();
    }
    if (!settled) return;

    MatchMgr.ComboText();
    MatchMgr.SetStep(StepType::TimeBomb);
    for (const Board* cell : MatchMgr.m_ListBoard) {
        if (!cell->m_Item) continue;
        cell->m_Item->m_WarpPassCount = 0;
        cell->m_Item->m_FallTrail.reset();
    }
}

// Visits each start once, alternating between swapped pairs and plain order. Four starts go 1, 0,
// 3, 2 and in the next frame 0, 1, 2, 3. With three, one is left without a partner and ticTok2
// ends flipped, so the swapped frames alternate between 1, 0, 2 and 0, 2, 1.
void MatchingStep::RunGravity() {
    const List& starts = MatchMgr.m_ListDropStart;
    for (int position = 0; position < std::ssize(starts); ++position) {
        int visited = position;
        if (ticTok) {
            ticTok2 = !ticTok2;
            const int partner = position + (ticTok2 ? -1 : 1);
            if (partner >= 0 && partner < std::ssize(starts)) visited = partner;
        }
        starts[visited]->GravityDropItemRow(nullptr);
    }
    ticTok = !ticTok;
}

void MatchingStep::CheckMatchCondition() {
    // A snapshot, because AcceptMatch clears flags while the shapes are still being tried.
    m_Flagged.clear();
    std::ranges::copy_if(MatchMgr.m_ListBoard, std::back_inserter(m_Flagged), &Board::m_MatchingCheck);
    if (m_Flagged.empty()) return;

    // The shape is the outer loop, so a large shape is sought at each flagged cell before a
    // smaller one. Otherwise the end of an L's arm, met first, would take its three cells as a
    // plain match.
    for (const Shape& shape : kShapes) {
        for (Board* cell : m_Flagged) {
            if (!cell->m_MatchingCheck || cell->m_DropAnim || cell->m_ItemBrusting || !cell->IsNowItemMatch())
                continue;
            if (SpecailItemCondition(shape, *cell)) AcceptMatch(shape, *cell);
        }
    }
    // Unmatched cells lose their flag too, and are judged again only when something sets it anew.
    for (Board* cell : m_Flagged) cell->m_MatchingCheck = false;
    if (MatchBrust) MatchMgr.MatchBrust(MatchMgr.m_ListBoard);
}

bool MatchingStep::SpecailItemCondition(const Shape& shape, Board& cell) {
    if (shape.leaves == ItemType::Butterfly) {
        cell.FindMatchesSquare(list_x);
        // Emptied because a fitting shape appends list_y below, and the partners of an earlier
        // cell would get in.
        list_y.clear();
    } else {
        cell.FindMatchesHorizontal(list_x);
        cell.FindMatchesVertical(list_y);
    }
    if (!shape.fits(cell, list_x, list_y)) return false;
    list_x.push_back(&cell);
    // A cross with two partners each way now holds 2 + 1 + 2 = 5 cells, each once.
    list_x.insert(list_x.end(), list_y.begin(), list_y.end());
    return true;
}

void MatchingStep::AcceptMatch(const Shape& shape, Board& cell) {
    // Jelly monsters outlast their match. A special piece made beside nothing but them would complete the
    // same shape again, without end.
    const bool special =
        shape.leaves != ItemType::None && std::ranges::count_if(list_x, &Board::IsItemBrust) > 1;
    // A caged piece stays when it is matched, so the special piece would never be made there.
    if (!special) {
        cell.m_NextItemType = ItemType::None;
    } else if (cell.IsMatchItemBrust() && !cell.IsItemHaveNextItem()) {
        cell.m_NextItemType = shape.leaves;
    } else if (const auto other = std::ranges::find_if(list_x, &Board::IsMatchItemBrust);
               other != list_x.end()) {
        (*other)->m_NextItemType = shape.leaves;
    }
    // Must come before the burst in CheckMatchCondition, since it copies the pieces and silences
    // the originals. It is called for plain matches too, as these can also feed a monster.
    specialEffect(list_x, special ? &cell : nullptr, shape.sound);

    // One jam cell in the match is enough to spread jam to each of its cells.
    const bool touchesJam = std::ranges::any_of(list_x, &Board::m_IsJamBoard);
    for (Board* matched : list_x) {
        matched->m_MatchingCheck = false;
        matched->m_isMatchBrust = true;
        if (touchesJam) matched->JamPanelCreate(0);
    }
    MatchBrust = true;
}

}  // namespace crumbtrail
