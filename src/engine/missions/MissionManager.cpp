// Counting the goals down, the move limit, the foods and the continue.

#include "engine/missions/MissionManager.h"

#include "engine/match/MatchManager.h"
#include "foundation/sound/SoundManager.h"
#include "pieces/collectables/FoodItem.h"
#include "pieces/collectables/TimeBombItem.h"
#include "pieces/effects/EffectManager.h"
#include "platform/scene/Random.h"
#include "platform/system/Saturating.h"

namespace crumbtrail {
namespace {

// Keeps the goals in two lists with the same indexes: the true counts, which drop at once, and the
// shown ones, which follow when a goal's icon lands. Winning is judged by the true counts. The
// move limit is kept in the stage record itself, reached through CSD, so MissionSetting must have
// run first. Foods have a third list of what is still to come in, and MissionInterval and
// CreatFoodItem time them by moves. ContinueBonus gives moves and bomb ticks to a player who goes
// on after a fail.
constexpr int kFlightNumbers = 6;
constexpr int kMovesAtWarning = 5;
constexpr int kContinueMoves = 5;
constexpr int kContinueTicks = 5;

StageView& View() {
    return *MatchManager::Instance->m_UIMgr;
}

void ChangeTimeBombs(int (*change)(int count)) {
    for (const Board* cell : MatchManager::Instance->m_ListBoard) {
        if (!cell->Holds(ItemType::TimeBomb)) continue;
        auto& bomb = static_cast<TimeBombItem&>(*cell->m_Item);
        // A bomb whose number stays the same is not set again.
        if (const int count = change(bomb.m_Value); count != bomb.m_Value) bomb.SetTimeBombCnt(count);
    }
}

}  // namespace

bool MissionManager::Counts(MissionType type) const {
    switch (type) {
        case MissionType::OrderN: return CSD->isOrderNMission;
        case MissionType::OrderS: return CSD->isOrderSMission;
        case MissionType::Wafer: return CSD->isWaferMission;
        case MissionType::Food: return CSD->isFoodMission;
        case MissionType::Bear: return CSD->isBearMission;
        case MissionType::IceCream: return CSD->isIceCreamMission;
        case MissionType::Jam: return CSD->isJamMission;
        // Types without a flag of their own, such as Score, count whenever a goal of that kind
        // exists.
        default: return true;
    }
}

int MissionManager::OpenGoal(MissionKind kind) const {
    // Goals already met are passed over, so a second goal of the same kind begins to fill once the
    // first is done. The index fits the shown list as well.
    const auto goal = std::ranges::find_if(
        List_MsInfo_PC, [kind](const MissionInfo& g) { return g.kind == kind && g.count > 0; });
    return goal == List_MsInfo_PC.end() ? -1 : static_cast<int>(goal - List_MsInfo_PC.begin());
}

void MissionManager::MissionApply(SceneObject* target, MissionType type, MissionKind kind, int count) {
    const int goal = Counts(type) ? OpenGoal(kind) : -1;
    if (goal < 0) return;
    List_MsInfo_PC[goal].count = SaturatingSubtract(List_MsInfo_PC[goal].count, count);
    // Jam has no flying icon, so its shown count changes at once and it uses up no flight number.
    if (kind == MissionKind::Jam) return ChangeShownCount(goal, -1);
    const int flight = NextFlight(goal);
    if (kind == MissionKind::Score) return ChangeShownCount(goal, -count);
    // The true count is already down by now; the shown one waits for the icon and its Arrival.
    View().GetMissionItemAnim(target, goal, kind, flight, type == MissionType::Food, Arrival(goal, true));
}

void MissionManager::MissionApply_Stele(SceneObject* target, MissionType /*type*/, MissionKind kind,
                                        SteleType steletype) {
    const int goal = OpenGoal(kind);
    if (goal < 0) return;
    --List_MsInfo_PC[goal].count;
    View().GetMissionItemAnim_Stele(target, goal, kind, NextFlight(goal), true, steletype,
                                    Arrival(goal, false));
}

Action MissionManager::Arrival(int goal, bool sound) {
    // The play's number is copied when the icon sets off. If MissionSetting has since raised it,
    // say from 3 to 4, the late icon must not touch the new goals.
    return [this, goal, sound, play = m_PlayCount] {
        if (play != m_PlayCount) return;
        if (sound) PlayEffect("move_make");
        ChangeShownCount(goal, -1);
    };
}

int MissionManager::NextFlight(int goal) {
    // Hands out 0 to 5 and then starts at 0 again, separately for each goal.
    return std::exchange(oder_speed[goal], (oder_speed[goal] + 1) % kFlightNumbers);
}

void MissionManager::ChangeShownCount(int goal, int change) {
    List_MsInfo_UI[goal].count = SaturatingAdd(List_MsInfo_UI[goal].count, change);
    View().MissionUpdate(goal, List_MsInfo_UI[goal]);
}

void MissionManager::MissionPlusCount(MissionType type, MissionKind kind, int count) {
    // Unlike OpenGoal this also finds a goal that is met, and so can open it again: 0 left plus 2
    // becomes 2.
    const auto goal = std::ranges::find(List_MsInfo_PC, kind, &MissionInfo::kind);
    if (type == MissionType::Score || !Counts(type) || goal == List_MsInfo_PC.end()) return;
    goal->count = SaturatingAdd(goal->count, count);
    ChangeShownCount(static_cast<int>(goal - List_MsInfo_PC.begin()), count);
}

int MissionManager::GetMissionLeftCnt(MissionType /*type*/, MissionKind kind) const {
    const auto goal = std::ranges::find(List_MsInfo_PC, kind, &MissionInfo::kind);
    return goal == List_MsInfo_PC.end() ? 0 : goal->count;
}

bool MissionManager::CheckMissionClear() const {
    // A goal may be overshot, as by a large score, so 0 or less counts as met. Icons still in
    // flight do not delay this, and a stage without goals passes.
    return std::ranges::all_of(List_MsInfo_PC, [](const MissionInfo& goal) { return goal.count <= 0; });
}

void MissionManager::MoveLimitInit() {
    View().MoveLimitSetting(CSD->limit_Move);
}

void MissionManager::MoveLimitApply() {
    if (CSD->limit_Move <= 0) return;
    View().MoveLimitSetting(--CSD->limit_Move);
    // The warning comes on the move that takes the limit from 6 to 5, not on each one below that.
    if (CSD->limit_Move == kMovesAtWarning) View().MoveWarning();
}

void MissionManager::MoveAddCnt(MoveAddType type, int count) {
    m_MoveAddtype = type;
    CSD->limit_Move = SaturatingAdd(CSD->limit_Move, count);
    View().MoveLimitSetting(CSD->limit_Move);
}

void MissionManager::ApplyOfBonusTime(int movesLeft) {
    // Changes only the number on show; limit_Move stays as it is.
    View().MoveLimitSetting(movesLeft);
}

void MissionManager::MissionInterval() {
    if (!CSD->isFoodMission) return;
    // A food that came in since the last move starts the wait over, and the present move already
    // counts towards it. With an interval of 3, the third accepted move makes the next food due.
    // Moves made while the board holds its full number of foods do not count.
    if (std::exchange(food_Spawn, false)) food_Interval = food_SpawnCnt = 0;
    if (FoodItem::m_Count < CSD->food_MaxExist) food_Interval = SaturatingAdd(food_Interval, 1);
}

bool MissionManager::CreatFoodItem(Board& cell, bool istop) {
    // The column is tested only for food coming in at the top. food_SpawnCnt caps how many foods
    // one wait may bring, since MissionInterval clears it at the next move.
    if (!CSD->isFoodMission || (istop && !CSD->foodSpawnLine[cell.X]) ||
        FoodItem::m_Count >= CSD->food_MaxExist || food_Interval < CSD->food_Interval ||
        food_SpawnCnt >= CSD->food_SpawnCnt) {
        return false;
    }
    std::vector<MissionKind> wanted;
    for (const MissionInfo& goal : List_MsInfo_Food) {
        if (goal.count > 0) wanted.push_back(goal.kind);
    }
    if (wanted.empty()) return false;
    // The upper bound is exclusive, and the list is not empty here, so the index is always valid.
    const ItemType food = FoodItemOf(wanted[Random::Int(0, static_cast<int>(wanted.size()))]);
    cell.GenItem(food, ColorType::None, 0, true);
    CreatFoodItemApply(food);
    return true;
}

void MissionManager::CreatFoodItemApply(ItemType food) {
    food_Spawn = true;
    ++food_SpawnCnt;
    // Lowers what is still to come in, not the goal itself, which waits for MissionApply.
    const auto goal = std::ranges::find(List_MsInfo_Food, FoodKindOf(food), &MissionInfo::kind);
    if (goal != List_MsInfo_Food.end()) goal->count = SaturatingSubtract(goal->count, 1);
}

void MissionManager::ContinueBonus(int continueType) {
    const auto playOn = [] { MatchManager::Instance->SetMatchState(MatchState::Playing); };
    if (continueType >= 0 && continueType <= 2) {
        MoveAddCnt(MoveAddType::Continue, kContinueMoves);
        // Play resumes through the callback handed over with the bonus item, not directly from
        // here.
        MatchManager::Instance->Continue_BonusItem(continueType, playOn);
        // Raises bombs to at least 5: one at 2 goes to 5, one at 7 stays.
        ChangeTimeBombs([](int count) { return std::max(count, kContinueTicks); });
    } else if (continueType == 5 || continueType == 6) {
        // Type 6 adds 5 moves outright. Type 5 only tops up to 5: with 2 left it adds 3, with 8
        // left nothing.
        MoveAddCnt(MoveAddType::Continue,
                   continueType == 6 ? kContinueMoves : std::max(kContinueMoves - CSD->limit_Move, 0));
        IsTimeBombOver = false;
        // Every bomb gains 5 here, so one that ran out at 0 gets 5 and one at 3 gets 8.
        ChangeTimeBombs([](int count) { return SaturatingAdd(count, kContinueTicks); });
        playOn();
    }
}

void MissionManager::MissionFailAnimation(Action complete) {
    StartRoutine(Co_MissionFailAnimation(std::move(complete)));
}

Routine MissionManager::Co_MissionFailAnimation(Action complete) {
    // The explosion is shown only if a bomb ended the play while moves were left and the piece can
    // still be found. In every other case `complete` is called without a wait.
    if (CSD->limit_Move > 0 && IsTimeBombOver && TimeBombOver) {
        // Copied before the first wait, so the later effect does not need the piece any more.
        const Vec3 position = TimeBombOver->Object().Position();
        EffectManager::Instance->BombEffect(position, ColorType::None);
        co_await Seconds{0.3f};
        EffectManager::Instance->BigBrustEffect(position);
        PlayEffect("timebomb_explode");
        co_await Seconds{1};
    }
    complete();
}

}  // namespace crumbtrail
