/*
 * Lets the jelly bears on the board climb, then may add a new one, as two successive steps of a
 * turn. Both follow one pattern: Step_Play changes the cells at once and starts tweens, a counter
 * goes up for each and down when it completes, and Step_Process hands the turn on when the counter
 * is at zero. The changed cells are flagged for matching, which makes MissionStep return to the
 * matching step.
 */
#include "engine/steps/BearSteps.h"

#include "engine/match/MatchManager.h"
#include "engine/missions/MissionManager.h"
#include "foundation/sound/SoundManager.h"
#include "pieces/collectables/JellyBearItem.h"
#include "platform/scene/Random.h"

namespace crumbtrail {
namespace {

constexpr float kJumpTime = 0.5f;
constexpr Vec3 kJumpLift{0, 0, -0.3f};
constexpr float kAppearTime = 0.5f;

bool IsBearGoalMet(const MissionManager& missions) {
    return missions.CSD->isBearMission &&
           missions.GetMissionLeftCnt(MissionType::Bear, MissionKind::Bear) <= 0;
}

void TurnIntoPlainPiece(Board& cell) {
    cell.GenItem(ItemType::Normal, cell.m_Item->m_Color);
    PlayEffect("bear_goal");
}

/// A food that a bear replaced could never be brought home.
bool IsOffLimits(const Board& cell) {
    // A time bomb at 0 stays, because TimeBombStep has noted a spent bomb's item as the reason for
    // failing.
    return !cell.IsItemExist() || cell.Holds(ItemType::JellyBear) || IsFood(cell.m_Item->m_ItemType) ||
           (cell.Holds(ItemType::TimeBomb) && cell.m_Item->m_Value == 0);
}

// Relies on the order of the ItemType values and on the cell holding an item, so IsOffLimits has
// to be asked first.
bool IsWorthSparing(const Board& cell) {
    return cell.m_Item->m_ItemType >= ItemType::Line_X && cell.m_Item->m_ItemType <= ItemType::Rainbow;
}

// Draws without replacement from a copy, so the shared list keeps its panels. A piece worth
// sparing is given up only on the last draw: with one such cell and one plain cell, the plain one
// is returned in either order.
Board* DrawStartCell() {
    std::vector<Panel*> starts = *Board::m_ListBearStartPanel;
    while (!starts.empty()) {
        const auto drawn = starts.begin() + Random::Int(0, static_cast<int>(starts.size()));
        // Read before the erase, which invalidates `drawn`.
        Board* cell = (*drawn)->m_Board;
        starts.erase(drawn);
        if (!IsOffLimits(*cell) && (starts.empty() || !IsWorthSparing(*cell))) return cell;
    }
    return nullptr;
}

}  // namespace

void BearJumpStep::Step_Play() {
    Bears.clear();
    JumpCnt = 0;
    const bool goalMet = IsBearGoalMet(MissionMgr);
    for (Board* cell : MatchMgr.m_ListBoard) {
        if (!cell->Holds(ItemType::JellyBear)) continue;
        if (goalMet) {
            TurnIntoPlainPiece(*cell);
            continue;
        }
        if (!cell->IsPanelItemDrop()) continue;
        Board* feed = cell->GetDropBoard();
        if (!feed || cell->m_IsWarpOutBoard) {
            // With nothing above to feed it, or at a warp exit, the bear has arrived. On a
            // conveyor belt it stays a bear and does not jump.
            if (!cell->m_IsConveyerBeltBoard) TurnIntoPlainPiece(*cell);
        } else if (feed->IsItemExist() && feed->IsPanelItemDrop() && !feed->Holds(ItemType::JellyBear) &&
                   std::ranges::count(Bears, cell->m_Item) == 0) {
            Jump(*cell, *feed);
        }
    }
}

void BearJumpStep::Jump(Board& board, Board& top_board) {
    auto& bear = static_cast<JellyBearItem&>(*board.m_Item);
    Item& displaced = *top_board.m_Item;
    // The swap below may put this bear in a cell that the loop in Step_Play has yet to visit; this
    // entry keeps it from jumping twice.
    Bears.push_back(&bear);
    ++JumpCnt;
    PlayEffect("bear_jump");
    std::swap(board.m_Item, top_board.m_Item);
    std::swap(bear.m_Board, displaced.m_Board);
    bear.playAnim();
    bear.Object().SetPosition(bear.Object().Position() + kJumpLift);
    Sequence(board.Object())
        .Append(TweenMove(displaced.Object(), board.GetBoardPos(), kJumpTime).SetEase(Ease::OutQuart))
        .Join(TweenMove(bear.Object(), top_board.GetBoardPos(), kJumpTime).SetEase(Ease::InOutBack))
        .OnComplete([this, &board, &top_board] {
            // Flagged only on landing, so the matching step judges both pieces at rest.
            board.m_MatchingCheck = top_board.m_MatchingCheck = true;
            --JumpCnt;
        });
}

void BearJumpStep::Step_Process() {
    if (JumpCnt <= 0) MatchMgr.SetStep(StepType::BearSpawn);
}

void BearSpawnStep::Step_Play() {
    if (!IsDue()) return SpecialItemStep_After();
    // Starts over even if no cell can be drawn, so the next attempt waits the full interval.
    Bear_Interval = 0;
    if (Board* cell = DrawStartCell()) Place(*cell);
}

// The increment comes last in the chain, so a move counts only when the other conditions hold.
// With an interval of 3, the third such move is due.
bool BearSpawnStep::IsDue() {
    return !Board::m_ListBearStartPanel->empty() && !IsBearGoalMet(MissionMgr) &&
           JellyBearItem::m_Count < MatchMgr.m_CSD.Bear_MaxExist &&
           ++Bear_Interval >= MatchMgr.m_CSD.Bear_Interval;
}

void BearSpawnStep::Place(Board& cell) {
    SceneObject& bear = cell.GenItem(ItemType::JellyBear, ColorType::Rnd)->Object();
    ++SpwanCnt;
    PlayEffect("bear_jump");
    bear.SetLocalScale(0);
    TweenScale(bear, 1, kAppearTime).SetEase(Ease::OutBack).OnComplete([this, &cell] {
        cell.m_MatchingCheck = true;
        --SpwanCnt;
    });
}

void BearSpawnStep::Step_Process() {
    if (SpwanCnt <= 0) SpecialItemStep_After();
}

}  // namespace crumbtrail
