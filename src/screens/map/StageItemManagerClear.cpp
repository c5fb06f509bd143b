// What follows a cleared stage: stars, gold box, the truck's move and the next stage.

#include <algorithm>

#include "engine/match/MatchManager.h"
#include "foundation/game/GameManager.h"
#include "foundation/motion/MotionPath.h"
#include "foundation/save/SecurityPlayerPrefs.h"
#include "foundation/sound/SoundManager.h"
#include "platform/draw/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/system/Log.h"
#include "screens/map/GoldBox.h"
#include "screens/map/StageItem.h"
#include "screens/map/StageItemManager.h"
#include "screens/popups/Popup_Manager.h"

namespace crumbtrail {
namespace {

constexpr float kStartPause = 0.2f;
constexpr float kDriveTime = 1;
// Added to the clock on top of the frame's own time, so the drive is shorter than kDriveTime and
// depends on the frame rate: at 60 frames a second a step is 0.0167 + 0.02, and 28 steps, about
// 0.47 s, finish it.
constexpr float kHurryPerFrame = 0.02f;
constexpr float kArrivalTime = 0.7f;
constexpr Vec2 kArrivalOffset{0, -10};

/// The stage number of the gold box whose gold is still owed. Older saves lack it: nothing is owed.
constexpr std::string_view kOwedGoldBoxKey = "GoldBoxOwed";
constexpr int kNothingOwed = 0;

}  // namespace

void StageItemManager::StageSartSetting(int cnt) {
    StageItem* button = TotalStage[nowplaystage];
    button->m_nowStar = cnt;
    StartRoutine(Co_ShowStars(button));
}

// Input comes back before GoldBoxAchive, because the drive that may start from there switches it
// off for itself; switching it on afterwards could open input while the truck moves.
Routine StageItemManager::Co_ShowStars(StageItem* button) {
    GameManager& game = *GameManager::Instance;
    game.m_isTouch = false;
    co_await button->Co_ShowNewStars();
    co_await NextFrame{};
    game.m_isTouch = true;
    if (nextplaychk) GoldBoxAchive();
}

// Erasing from GoldBoxStage doubles as the test, so a second call for the same stage returns null.
// Gold is set here, but not credited to the player.
StageItem* StageItemManager::TakeGoldBox() {
    StageItem* button = TotalStage[TotalnowStage];
    if (std::erase(GoldBoxStage, button) == 0) return nullptr;
    Gold = button->gold;
    return button;
}

int StageItemManager::OwedGoldBox() {
    return SecurityPlayerPrefs::GetInt(kOwedGoldBoxKey, kNothingOwed);
}

void StageItemManager::GoldBoxPaid() {
    SecurityPlayerPrefs::SetInt(kOwedGoldBoxKey, kNothingOwed);
}

// Takes the stage number from 1, so stage 5 is TotalStage[4]. The range check also turns
// kNothingOwed, 0, into null, which lets OweGoldBox pass the record on unchecked.
StageItem* StageItemManager::ClosedBoxOf(int stage) const {
    if (stage < 1 || stage > std::ssize(TotalStage)) return nullptr;
    StageItem* button = TotalStage[stage - 1];
    return std::ranges::find(GoldBoxStage, button) == GoldBoxStage.end() ? nullptr : button;
}

// Repeating the call for the stage already on record changes nothing. With 10 on record, its box
// still closed and the box of stage 20 now due, box 10 is credited and hidden, and 20 replaces it.
void StageItemManager::OweGoldBox() {
    const int stage = TotalnowStage + 1, owed = OwedGoldBox();
    if (owed == stage || !ClosedBoxOf(stage)) return;
    // Only one box is owed at a time: one that still waits from before is paid now, without its show.
    if (StageItem* older = ClosedBoxOf(owed)) {
        std::erase(GoldBoxStage, older);
        older->cgoldbox->Object().SetActive(false);
        GameManager::Instance->m_GameData.AddGold(older->gold);
    }
    SecurityPlayerPrefs::SetInt(kOwedGoldBoxKey, stage);
}

void StageItemManager::OpenOwedGoldBox() {
    const int owed = OwedGoldBox();
    if (owed == kNothingOwed) return;
    StageItem* button = ClosedBoxOf(owed);
    // A box of a stage that is not cleared is still to be earned; one with no box has nothing to pay.
    if (!button || button->m_MaxStar == 0) return GoldBoxPaid();
    std::erase(GoldBoxStage, button);
    Gold = button->gold;
    // Not `goldboxchk`: the truck has moved on already.
    button->cgoldbox->openAniSetting();
}

// Once a box has been taken, goldboxchk keeps later calls from starting the move here; the flags
// of the rating and remove-ads pop-ups hold it back in the same way.
void StageItemManager::GoldBoxAchive() {
    if (StageItem* button = TakeGoldBox()) {
        goldboxchk = true;
        button->cgoldbox->openAniSetting();
    } else if (!goldboxchk && !GameManager::Instance->m_ratepopchk &&
               !Popup_Manager::INSTANCE().addfree_popupchk) {
        NextStageMove();
    }
}

void StageItemManager::NextStageMove() {
    laststageitemhck();
    if (!laststagechk) CharactermoveStart();
}

void StageItemManager::CharactermoveStart() {
    laststageitemhck();
    if (laststagechk) {
        GameManager::Instance->newstageclear = nextplaychk = false;
    } else if (!m_Move.IsRunning()) {
        // A second routine beside a running one would call AdvanceStage twice for one cleared
        // stage.
        m_Move = StartRoutine(moveCharacter());
    }
}

Routine StageItemManager::moveCharacter() {
    GameManager& game = *GameManager::Instance;
    game.m_isTouch = false;
    co_await Co_Drive();
    // Must follow the drive, which takes CurrentStage as the stage being left and CurrentStage + 1
    // as its goal.
    AdvanceStage();
    arrivedeffect->Object().SetLocalXY(Vec2{Character->LocalPosition()} + kArrivalOffset);
    arrivedeffect->Object().SetActive(true);
    arrivedeffect->Play();
    PlayEffect("5m");
    co_await Seconds{kArrivalTime};
    HideArrival();
    // Cleared before ParkTruck, which picks the higher parking offset as long as newstageclear is
    // set.
    game.newstageclear = nextplaychk = false;
    ParkTruck();
    if (IsAtPartEnd()) EnterNextPart();
    StorePlace();
    LogInfo("Stored : {} {}", SecurityPlayerPrefs::GetInt("CurrenPart", 0),
            SecurityPlayerPrefs::GetInt("CurrentStage", 0));
    // playExitchk is read before the next line resets it; the other way round, the next stage
    // would start even when it had been set.
    if (!playExitchk) NextStagePlay();
    game.playquitchk = playExitchk = false;
    game.m_isTouch = true;
}

Routine StageItemManager::Co_Drive() {
    MotionPath& path = *motionPath[CurrentPart];
    path.Rebuild();
    const float start = StageUV(CurrentStage), end = StageUV(CurrentStage + 1);
    LogInfo("CurrentStage::::::::::::::::::::::{}", CurrentStage);
    PutTruck(path.PointOnNormalizedPath(start));
    co_await Seconds{kStartPause};
    for (float elapsed = 0; elapsed < kDriveTime;) {
        elapsed += Time::Delta() + kHurryPerFrame;
        // The last step can overshoot, for example 0.99 + 0.037 = 1.027; the clamp makes the truck
        // stop exactly on the stage.
        PutTruck(path.PointOnNormalizedPath(glm::mix(start, end, std::min(elapsed / kDriveTime, 1.f))));
        co_await NextFrame{};
    }
}

void StageItemManager::PrepareNextStage() {
    nextplaychk = true;
    GameManager::Instance->playquitchk = false;
    nowPart = CurrentPart;
    nowplaystage = TotalnowStage;
}

void StageItemManager::NextStagePlay() {
    PrepareNextStage();
    GameManager::Instance->SetGameState(GAMESTATE::ThreeMatch);
    GameManager::Instance->GameStart(TotalnowStage + 1);
}

// Goes on without the drive: the box's gold is credited at once and its record cleared. The stars
// are set first, while nowplaystage still points to the stage just played; PrepareNextStage moves
// it on.
void StageItemManager::DirNextStage() {
    GameManager& game = *GameManager::Instance;
    TotalStage[nowplaystage]->stagestarsetting(rewardstar);
    if (StageItem* button = TakeGoldBox()) {
        game.m_GameData.AddGold(Gold);
        GoldBoxPaid();
        button->cgoldbox->Object().SetActive(false);
    }
    laststageitemhck();
    if (laststagechk) {
        game.newstageclear = false;
        MatchManager::Instance->EndGame();
        return;
    }
    AdvanceStage();
    if (IsAtPartEnd()) EnterNextPart();
    StorePlace();
    PrepareNextStage();
    game.GameStart(TotalnowStage + 1);
}

}  // namespace crumbtrail
