// The states of a stage, bonus time, and the pieces that a continue gives.

#include "engine/match/MatchManager.h"
#include "engine/missions/MissionManager.h"
#include "foundation/game/GameManager.h"
#include "foundation/sound/SoundManager.h"
#include "pieces/effects/EffectManager.h"
#include "platform/scene/Random.h"
#include "platform/system/Saturating.h"

namespace crumbtrail {
namespace {

// Handed to the continue pop-up in place of a number taken from the fails.
constexpr int kTimeBombContinue = 5;
constexpr int kRichestMovesContinue = 2;
/// Between two bonus pieces, and between two bursts.
constexpr float kBonusBeat = 0.15f;
/// Between the sparkle on a cell and its new piece.
constexpr float kChangeDelay = 0.1f;

// Relies on the order of `ItemType`: both ends of the range are left out, and the two bonus types
// are tested by name.
bool IsSpecial(ItemType type) {
    return (type > ItemType::Normal && type < ItemType::CondItem_Last) || type == ItemType::BonusCross ||
           type == ItemType::BonusBomb;
}

}  // namespace

// The state is stored before it is acted on, so whatever runs from here already reads the new one.
void MatchManager::SetMatchState(MatchState state) {
    m_MatchState = state;
    switch (state) {
        case MatchState::PrepareGame: break;
        case MatchState::Playing: SetStep(StepType::Matching); break;
        case MatchState::Shuffling: StartRoutine(Co_Shuffling()); break;
        case MatchState::BonusTime:
            m_UIMgr->RewardBox_Close();
            StartRoutine(Co_BonusTime());
            break;
        case MatchState::GameClear: EnterGameClear(); break;
        case MatchState::GameFail: EnterGameFail(); break;
    }
}

void MatchManager::EnterGameClear() {
    SoundManager::Instance()->StopBGM(true, 0.5f);
    m_UIMgr->ShowClearPop();
    StageFailCount(false);
    Analytics_GameEnd(true);
}

// The pop-up gets the count with this fail in it, while the kind of continue for lost moves
// follows from the count before it. `CountineFail` is therefore written after the switch.
void MatchManager::EnterGameFail() {
    const int fails = SaturatingAdd(CountineFail, 1);
    switch (MissionManager::Instance->m_FailType) {
        case FailType::None: break;
        case FailType::ShufflingOver: m_UIMgr->ShowGameOverPop(); break;
        case FailType::TimeBombOver: m_UIMgr->ShowContinuePop(kTimeBombContinue, fails); break;
        case FailType::Limit_Move:
            // The first fail offers 0, the second 1, and from the third on it stays at 2.
            m_UIMgr->ShowContinuePop(std::min(CountineFail, kRichestMovesContinue), fails);
            break;
    }
    CountineFail = fails;
    StageFailCount(true);
}

// Kept in the stage's saved record: a clear sets it back to 0, a fail adds one without
// overflowing.
void MatchManager::StageFailCount(bool isfail) const {
    const GameData& data = GameManager::Instance->m_GameData;
    SSD record = data.SSD_GetData(m_StageIndex);
    record.FailCount = isfail ? SaturatingAdd(record.FailCount, 1) : 0;
    data.SSD_Save(m_StageIndex, record);
}

void MatchManager::Analytics_GameEnd(bool isClear) const {
    const GameData& data = GameManager::Instance->m_GameData;
    data.SSD_TotalPlayCnt_Plus(m_StageIndex);
    isClear ? data.SSD_TotalClearCnt_Plus(m_StageIndex) : data.SSD_TotalFailCnt_Plus(m_StageIndex);
}

// Turns the moves left over into bonus pieces, then bursts the special pieces and clears the
// stage. With no moves left it skips the wave and the loop, but special pieces still on the board
// burst.
Routine MatchManager::Co_BonusTime() {
    if (IsShowComboText) co_await Seconds{0.5f};
    int remain = m_CSD.limit_Move;
    if (remain > 0) {
        co_await Co_BonusWave();
    } else {
        co_await Seconds{1};
    }
    // Bonus pieces are started without waiting for them, so several may be in the making at once.
    // When no plain piece is free, bursting the special ones makes room; when there are none of
    // those either, the remaining moves are dropped, as the loop could not go on.
    while (remain > 0) {
        if (Board* cell = GetNormalItemBoard()) {
            MissionManager::Instance->ApplyOfBonusTime(--remain);
            StartRoutine(CreateBonusItem(cell, false));
            co_await Seconds{kBonusBeat};
        } else if (CreateCnt > 0 || GetSpecialItem()) {
            co_await Co_AllBrustSpecialPiece();  // Their refill brings plain pieces.
        } else {
            break;
        }
    }
    co_await Co_AllBrustSpecialPiece();
    SetMatchState(MatchState::GameClear);
}

// The cells are swollen in list order, with a short pause after a piece at X 0, which makes the
// swell run over the board as a wave.
Routine MatchManager::Co_BonusWave() {
    co_await Seconds{0.5f};
    PlayEffect("bonus_time");
    SoundManager::Instance()->StopBGM(false);
    for (const Board* cell : m_ListBoard) {
        if (!cell->m_Item) continue;
        SceneObject& piece = cell->m_Item->Object();
        Sequence(piece).Append(TweenScale(piece, 1.5f, 0.1f)).Append(TweenScale(piece, 1, 0.1f));
        if (cell->X == 0) co_await Seconds{0.05f};
    }
    co_await Seconds{0.6f};
    SoundManager::Instance()->PlayBGM("clear_bgm");
}

Routine MatchManager::CreateBonusItem(Board* cell, bool truckbonus) {
    // Counted before the first wait, so that the loop in `Co_BonusTime` and the burst both know of
    // the piece while its effect still plays.
    ++CreateCnt;
    PlayEffect("move_make");
    co_await m_UIMgr->Co_BonusTimeEffect(cell, truckbonus);
    EffectManager::Instance->ItemChangeEffect(cell->GetBoardPos());
    EffectManager::Instance->PounderEffect(cell->GetBoardPos(), ColorType::None);
    co_await Seconds{kChangeDelay};
    // The upper bound is left out, so 0, 1 and 2 of the ten numbers give a bomb: 3 in 10.
    cell->GenItem(Random::Int(0, 10) < 3 ? ItemType::BonusBomb : ItemType::BonusCross, ColorType::None, 0,
                  false, true);
    // Given back after the piece exists; earlier, `Co_AllBrustSpecialPiece` could look for special
    // pieces and miss this one.
    --CreateCnt;
}

// Cells already bursting are passed over, so the loop that bursts one after another moves on to
// the next.
Board* MatchManager::GetSpecialItem() const {
    const auto found = std::ranges::find_if(m_ListBoard, [](const Board* cell) {
        return cell->m_Item && IsSpecial(cell->m_Item->m_ItemType) && !cell->m_ItemBrusting &&
               cell->IsPanelItemExist() && cell->IsPanelItemBrust();
    });
    return found == m_ListBoard.end() ? nullptr : *found;
}

// Waits for the bonus pieces still being made, then bursts until a look at the settled board finds
// no special piece.
Routine MatchManager::Co_AllBrustSpecialPiece() {
    while (CreateCnt > 0) co_await EndOfFrame{};
    while (Board* cell = GetSpecialItem()) {
        cell->Brust(false, 0, true, true, ItemType::None);
        // Also takes the step away from `Clear`, where an earlier round left it; otherwise the
        // wait below would end at once.
        SetStep(StepType::Matching);
        co_await Seconds{kBonusBeat};
        // While others remain, the next bursts after one beat. After the last, the board must come
        // to rest before the loop looks again, since the refill may bring new ones.
        if (GetSpecialItem()) continue;
        while (m_StepType != StepType::Clear) co_await NextFrame{};
    }
}

void MatchManager::Continue_BonusItem(int continueType, Action complete) {
    StartRoutine(Co_Continue_BonusItem(continueType, std::move(complete)));
}

// Type 0 gives nothing, 2 a bomb and a rainbow piece, other types a bomb. `complete` is called in
// each case, even if no cell was free, and must be set.
Routine MatchManager::Co_Continue_BonusItem(int continueType, Action complete) {
    if (continueType != 0)
        co_await Co_CreateSpecailItem(GetNormalItemBoard(), ItemType::Bomb, ColorType::Rnd);
    if (continueType == kRichestMovesContinue) {
        // The cell is drawn after the bomb is in place, so the bomb's cell, no longer plain,
        // cannot be chosen again.
        co_await Co_CreateSpecailItem(GetNormalItemBoard(), ItemType::Rainbow, ColorType::None);
    }
    complete();
}

Routine MatchManager::Co_CreateSpecailItem(Board* cell, ItemType type, ColorType color) {
    if (!cell) co_return;
    EffectManager::Instance->ItemChangeEffect(cell->GetBoardPos());
    co_await Seconds{kChangeDelay};
    PlayEffect("tm");
    cell->GenItem(type, color);
    // Has the cell checked for a match, as its new piece may complete a line.
    cell->m_MatchingCheck = true;
}

}  // namespace crumbtrail
