// Finding possible moves: to shuffle a board that has none, and to point one out.

#include "engine/board/GravityDisplayer.h"
#include "engine/match/MatchManager.h"
#include "engine/missions/MissionManager.h"
#include "foundation/sound/SoundManager.h"
#include "platform/system/Log.h"

namespace crumbtrail {
namespace {

constexpr int kMostShufflePasses = 1000;
constexpr int kMostRecolorsPerCell = 30;
constexpr float kShuffleScaleTime = 0.5f;
constexpr float kPulseScale = 1.3f;
constexpr float kPulseTime = 0.7f;

/// A step to a neighbour, and the side of that neighbour by which the piece arrives.
struct Direction {
    // As an axis, the two sides are its two ends.
    SQR_DIR towards, from;
};
constexpr Direction kUp{SQR_DIR::TOP, SQR_DIR::BOTTOM}, kDown{SQR_DIR::BOTTOM, SQR_DIR::TOP};
constexpr Direction kLeft{SQR_DIR::LEFT, SQR_DIR::RIGHT}, kRight{SQR_DIR::RIGHT, SQR_DIR::LEFT};

}  // namespace

Board::List MatchManager::GetPossibleMatch(const Board* cell, ColorType color, SQR_DIR side) {
    Board::List line;
    AddPossibleMatch(cell, color, side, line);
    return line;
}

// Walks both ways along each axis and keeps an axis if it adds at least two cells, which with the
// arriving piece make three. One match to the left and one to the right stay; one to the left and
// one above are both taken out again. Cells that were in `line` before are not touched.
void MatchManager::AddPossibleMatch(const Board* cell, ColorType color, SQR_DIR side, Board::List& line) {
    if (!cell || !cell->IsNowItemSwitch()) return;
    for (const Direction axis : {kLeft, kUp}) {
        const std::size_t before = line.size();
        for (const SQR_DIR dir : {axis.towards, axis.from}) {
            // The piece still stands on the side it would come from, and would be counted as part
            // of its own line.
            if (dir != side) cell->FindMatches_Dir_Recursive(color, line, dir);
        }
        if (line.size() - before < 2) line.resize(before);
    }
}

// Gives the same answer as asking whether `GetPossibleMatch` is empty, but needs no memory and
// stops at the first axis that is long enough.
bool MatchManager::IsPossibleMatch(const Board* cell, ColorType color, SQR_DIR side) {
    if (!cell || !cell->IsNowItemSwitch()) return false;
    // Counted as `FindMatches_Dir_Recursive` walks, without keeping the cells.
    const auto run = [&](SQR_DIR dir) {
        int length = 0;
        if (dir == side) return length;
        for (const Board* next = cell; next->CheckColorMatch(color, dir); next = (*next)[dir]) ++length;
        return length;
    };
    return std::ranges::any_of(std::array{kLeft, kUp},
                               [&](Direction axis) { return run(axis.towards) + run(axis.from) >= 2; });
}

// Asked both ways round, as one piece may accept the other without the reverse. A cell that can
// switch must hold a piece, since both are read here.
bool MatchManager::IsPossibleCombin(const Board* a, const Board* b) {
    return a && b && a->IsNowItemSwitch() && b->IsNowItemSwitch() &&
           (a->m_Item->CheckCombine(b->m_Item->m_ItemType) || b->m_Item->CheckCombine(a->m_Item->m_ItemType));
}

// Looks at lines made by this cell's own piece; one made by the neighbour's piece turns up when
// that neighbour is asked. Combinations are searched if there is no such line, so the list may
// leave some out.
Board::List MatchManager::GetCanSwitching(const Board& cell) const {
    Board::List partners;
    if (!cell.IsNowItemSwitch()) return partners;
    for (const auto [towards, from] : {kUp, kDown, kLeft, kRight}) {
        if (cell.IsNowItemMatch() && IsPossibleMatch(cell[towards], cell.m_Item->m_Color, from)) {
            partners.push_back(cell[towards]);
        }
    }
    if (!partners.empty()) return partners;
    for (Board* neighbour : cell.Sides()) {
        if (IsPossibleCombin(&cell, neighbour)) partners.push_back(neighbour);
    }
    return partners;
}

// Asks the cells in turn, which covers both pieces of a swap, and stops at the first that has a
// move.
bool MatchManager::ShufflingCheck() const {
    return std::ranges::all_of(m_ListBoard,
                               [this](const Board* cell) { return GetCanSwitching(*cell).empty(); });
}

// Each pass gives the plain pieces new colours, avoiding ready-made lines, and then tests for a
// possible move. If 1000 passes find none, it sets the reason for the failure and leaves the
// change of step to the caller.
bool MatchManager::Reshuffle() {
    for (int pass = 0; pass < kMostShufflePasses; ++pass) {
        for (Board* cell : m_ListBoard) {
            if (!cell->IsItemExist() || !cell->Holds(ItemType::Normal)) continue;
            int tries = 0;
            do {
                cell->m_Item->SetColorRandomOther();
            } while (!cell->FindMatchesAround(2).empty() && ++tries < kMostRecolorsPerCell);
            // With few colours every one of them may match here. Then the line goes once play goes on, rather
            // than stand before the player as a match that the board missed.
            if (tries == kMostRecolorsPerCell) cell->m_MatchingCheck = true;
        }
        if (!ShufflingCheck()) return true;
    }
    MissionManager::Instance->m_FailType = FailType::ShufflingOver;
    return false;
}

// Changes the colours at once, without animation, and leaves a board that has a move as it is.
void MatchManager::start_Shuffling() {
    if (ShufflingCheck() && !Reshuffle()) SetStep(StepType::Fail);
}

void MatchManager::ScalePlainPieces(float scale) {
    for (const Board* cell : m_ListBoard) {
        if (cell->Holds(ItemType::Normal)) TweenScale(cell->m_Item->Object(), scale, kShuffleScaleTime);
    }
}

Routine MatchManager::Co_Shuffling() {
    m_UIMgr->ShufflingText();
    ScalePlainPieces(0);
    PlayEffect("shuffle");
    co_await Seconds{kShuffleScaleTime};
    // Done while the plain pieces are scaled to nothing, so the change of colour is not seen.
    // Types stay the same, so the pieces that shrank are those that grow back, even after a
    // failure.
    const bool saved = Reshuffle();
    ScalePlainPieces(1);
    co_await Seconds{kShuffleScaleTime};
    saved ? SetMatchState(MatchState::Playing) : SetStep(StepType::Fail);
}

MatchManager::Pulse::Pulse(Item& piece)
    : item(&piece),
      tween(TweenScale(piece.Object(), kPulseScale, kPulseTime).SetLoops(kLoopForever, LoopStyle::Yoyo)) {}

// The tween loops for ever and has to be killed even if its piece has gone. A living piece may be
// caught in mid-swing, so its scale is set back as well.
void MatchManager::Pulse::Stop() {
    tween.Kill();
    if (!item) return;
    KillTweens(item->Object());
    item->Object().SetLocalScale(1);
}

void MatchManager::FocusShow() {
    // The stage's indices go into the list unchecked, so they must be cell numbers from 0 to 80.
    for (const int index : m_CSD.focus) {
        if (Item* piece = m_ListBoard[index]->m_Item) List_FocusItem.emplace_back(*piece);
    }
    // With nothing to pulse nothing would end the focus, and no hint would ever show.
    m_IsFocus = !List_FocusItem.empty();
    if (m_IsFocus) StartRoutine(Co_StopFocus());
}

Routine MatchManager::Co_StopFocus() {
    while (m_StepType == StepType::Wait) co_await NextFrame{};
    FocusInit();
}

// The pulses are stopped before the list is cleared, because `Stop` is what gives the pieces their
// size back.
void MatchManager::FocusInit() {
    m_IsFocus = false;
    for (Pulse& pulse : List_FocusItem) pulse.Stop();
    List_FocusItem.clear();
}

// Searches from the last cell backwards and takes the first line of colour it finds, with the
// piece to be moved added at the end. Combinations come second, so a hint shows one when no line
// can be made.
const Board::List& MatchManager::GetHintBoard() const {
    Board::List& line = m_HintBoard;
    for (auto cell = m_ListBoard.rbegin(); cell != m_ListBoard.rend(); ++cell) {
        if (!(*cell)->IsNowItemSwitch() || !(*cell)->IsNowItemMatch()) continue;
        for (const auto [towards, from] : {kUp, kLeft, kDown, kRight}) {
            line.clear();
            AddPossibleMatch((**cell)[towards], (*cell)->m_Item->m_Color, from, line);
            if (line.empty()) continue;
            line.push_back(*cell);
            return line;
        }
    }
    for (auto cell = m_ListBoard.rbegin(); cell != m_ListBoard.rend(); ++cell) {
        for (Board* neighbour : (*cell)->Sides()) {
            if (IsPossibleCombin(*cell, neighbour)) {
                line.assign({*cell, neighbour});
                return line;
            }
        }
    }
    // If no cell could switch, the loops above have not touched the list, and the previous hint
    // would still be in it.
    line.clear();
    return line;
}

void MatchManager::HintOffer() {
    // A second call during a hint would add the same pieces again and set two tweens on each.
    if (m_HintOffer) return;
    for (const Board* cell : GetHintBoard()) List_HintItem.emplace_back(*cell->m_Item);
    m_HintOffer = !List_HintItem.empty();
    if (m_HintOffer) StartRoutine(Co_StopHint());
}

Routine MatchManager::Co_StopHint() {
    // With nothing to stop there is no reason to wait for the step to change.
    if (List_HintItem.empty()) co_return LogError("대박, 셔플링를 먼저 했는데 힌트가 없는 경우가 발생??");
    while (m_StepType == StepType::Wait) co_await NextFrame{};
    HintInit();
}

void MatchManager::HintInit() {
    m_HintOffer = false;
    for (Pulse& pulse : List_HintItem) pulse.Stop();
    List_HintItem.clear();
}

// Each head starts a wave with a trail of its own, so where chains meet, the wave that comes later
// restarts the arrow.
void MatchManager::ShowGravity() {
    for (const Board* head : m_ListDropHead) {
        LogInfo("{}", head->Object().IsActiveInScene() ? "True" : "False");
        head->m_GravityDisplayer->Play();
    }
}

}  // namespace crumbtrail
