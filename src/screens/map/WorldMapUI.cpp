/*
 * Handles the buttons over the world map and keeps its gold counter and free-coin button up to
 * date. A finished rewarded advertisement starts the cool-down and pays out. A gold reward goes
 * through GoldSetting, which locks touch and shows the flying gold, then AddMyGold and Co_CountUp,
 * which unlocks touch and lets NextMovechk resume the map. The touch lock is Game().m_isTouch,
 * where true means that clicks are accepted. Much of the state lives in the singletons of
 * GameManager, StageItemManager and TimeManager, which must exist before the handlers run.
 */
#include "screens/map/WorldMapUI.h"

#include <algorithm>

#include "foundation/common/ParseInteger.h"
#include "foundation/game/GameManager.h"
#include "foundation/save/MapParts.h"
#include "foundation/save/SecurityPlayerPrefs.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/TableDataManager.h"
#include "platform/ads/Advertising.h"
#include "platform/draw/Label.h"
#include "platform/runtime/Devices.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Log.h"
#include "platform/tween/Animator.h"
#include "platform/ui/TextInput.h"
#include "screens/GameAdvertising.h"
#include "screens/garage/CarPortManager.h"
#include "screens/kit/ButtonAniManager.h"
#include "screens/map/MenuManager.h"
#include "screens/map/StageItemManager.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/popups/rewards/FreeCoin.h"

namespace crumbtrail {
namespace {

constexpr int kMissionsInSeries = 5;
constexpr int kCheatScore = 9999;
constexpr float kCountingSize = 40;

GameManager& Game() {
    return *GameManager::Instance;
}

/// The sound of a button, if the touch lock lets it be pressed.
bool AcceptClick() {
    // True means unlocked, so a refused click stays silent and the callers return without acting.
    if (Game().m_isTouch) PlayEffect("button_click");
    return Game().m_isTouch;
}

}  // namespace

void WorldMapUI::OnEnable() {
    m_FreeCoinAd.Listen();
}

void WorldMapUI::OnDisable() {
    m_FreeCoinAd.StopListening();
}

void WorldMapUI::freecoinclick() {
    // The touch lock, a missing advertisement or a running cool-down each refuse the click.
    // Nothing is paid here; that waits for RewardedAdCompletedHandler.
    if (!Game().m_isTouch || !CheckAdIsReady() || TimeManager::Instance()->freecoinchk) return;
    m_FreeCoinAd.Show();
}

void WorldMapUI::freecoinlistclick() {
    MenuManager::OpenIfUnlocked(Popup::FreeReward);
}

void WorldMapUI::goldplusclick() {
    if (!AcceptClick()) return;
    Popup_Manager::INSTANCE().Popup_Push(Popup::Shop);
    goldplus->Get<ButtonAniManager>()->Init();
}

void WorldMapUI::MissionIconClick() {
    if (!AcceptClick()) return;
    const int level = Game().m_GameData.NowMissionLevel;
    // Levels 0 to 4 open the mission and level 5 its reward. Any other level opens nothing, though
    // the click has already sounded.
    if (level >= 0 && level <= kMissionsInSeries) {
        Popup_Manager::INSTANCE().Popup_Push(level < kMissionsInSeries ? Popup::SpecialMission
                                                                       : Popup::MissionReward);
    }
    if (missionicon->IsActiveInScene()) missionicon->Get<ButtonAniManager>()->Init();
}

void WorldMapUI::PackageiconClick() {
    if (AcceptClick()) Popup_Manager::INSTANCE().Popup_Push(Popup::Packages);
}

void WorldMapUI::ShareClick() {
    MenuManager::OpenIfUnlocked(Popup::Share);
}

void WorldMapUI::openCarPort() {
    if (!AcceptClick()) return;
    LogInfo("openCarPort:::::::::::::::::");
    Game().SetGameState(GAMESTATE::CarPort);
    Game().newstageclear = false;
    StageItemManager::Instance->carportclick = true;
    CarPortManager::Instance->SuperSaleIcon->SetActive(false);
}

void WorldMapUI::MoreGameClick() {
    if (Game().m_isTouch) HideBanner();
}

void WorldMapUI::MyTruckPostionClick() {
    StageItemManager& map = *StageItemManager::Instance;
    map.nowplaystage = map.TotalnowStage;
    map.returnmypostion();
}

void WorldMapUI::showUICheat(bool isShow) {
    UI_cheat->SetActive(isShow && Game().isCheatModeOn);
}

void WorldMapUI::cheatClearStage() {
    // Text that is not a number counts as 0, and a number above kMapStageCount is cut down to it.
    // A result of 1 or less leaves before any saved data is deleted.
    const int stage = std::min(ParseInteger<int>(ui_input_stage_num->Text()).value_or(0), kMapStageCount);
    if (stage <= 1) return;
    // The old data goes before the new records are made, so that the deletion cannot take them
    // along. Typing 6 records stages 1 to 5 as cleared and passes 5 to SetMapPosition.
    SecurityPlayerPrefs::DeleteAll();
    GameData& data = Game().m_GameData;
    SSD record;
    record.BestScore = kCheatScore;
    record.BestStartCnt = kMostStars;
    for (int cleared = 1; cleared < stage; ++cleared) {
        data.SSD_Save(cleared, record);
        data.SetBestStarCount(cleared, kMostStars, false);
    }
    data.SetMapPosition(0, stage - 1);
    Runtime::Current().Quit();
}

void WorldMapUI::ShowCoinLook(bool ready) {
    // The two flags are set together as opposites, so the animator is not told to be ready and
    // resting at once.
    Animator& animator = *freecoin->Get<Animator>();
    animator.SetBool(kCoinReady, ready);
    animator.SetBool(kCoinResting, !ready);
    freecoineffect->SetActive(ready);
}

void WorldMapUI::FreeCoinSetting() {
    // Without an advertisement the coin rests, but the time label stays as it was; the other two
    // branches show or hide it.
    if (!Ads().IsRewardedAdReady()) {
        ShowCoinLook(false);
    } else if (TimeManager::Instance()->freecoinchk) {
        VideoRewardResultSetting();
    } else {
        freecoindisplay();
    }
}

void WorldMapUI::freecoindisplay() {
    ShowCoinLook(true);
    freecointime->Object().SetActive(false);
}

void WorldMapUI::VideoRewardResultSetting() {
    TimeManager::Instance()->freecoinchk = true;
    ShowCoinLook(false);
    freecointime->Object().SetActive(true);
}

void WorldMapUI::RewardedAdCompletedHandler() {
    // This raises freecoinchk before the reward is paid, so freecoinclick already refuses by the
    // time a reward is on screen.
    VideoRewardResultSetting();
    AdsRewardResult();
}

void WorldMapUI::AdsRewardResult() {
    // The flag stays up only for a booster, and is raised before the push so that it is in place
    // when the pop-up opens. A type other than booster or gold starts the wait but pays nothing
    // here.
    Game().m_adsRewardchk = false;
    const FreeReward row = StartFreeCoinWait();
    if (row.type == kRewardBooster) {
        Game().m_adsRewardchk = true;
        Popup_Manager::INSTANCE().Popup_Push(Popup::DailyReward);
    } else if (row.type == kRewardGold) {
        GoldSetting(row.reward);
    }
}

void WorldMapUI::freecointimedisplay(const std::string& text) {
    freecointime->SetText(text);
}

void WorldMapUI::missiontimedisplay(const std::string& text) {
    missiontime->SetText(text);
}

void WorldMapUI::ShowFreeCoinTime(const std::string& text) {
    freecointimedisplay(text);
    m_FreeCoinTimeShown.Raise(text);
}

void WorldMapUI::ShowFreeCoinReady() {
    freecoindisplay();
    m_FreeCoinReadied.Raise();
}

void WorldMapUI::HideMissionIcon() {
    missionicon->SetActive(false);
}

void WorldMapUI::GoldSetting(int rewardmoney) {
    // MyGold holds the new sum before the counter moves, so the count-up is for show. Away from
    // the map the method stops before it locks touch, because the unlocking is left to Co_CountUp,
    // which follows the flying gold.
    Game().m_GameData.AddGold(rewardmoney);
    addmoney = rewardmoney;
    if (Game().GetGameState() != GAMESTATE::WorldMap) return;
    Game().m_isTouch = false;
    dailyrewardgold->SetActive(true);
}

int WorldMapUI::CountUpStep(int amount) {
    constexpr struct {
        int upTo, step;
    } kSteps[] = {{99, 20}, {499, 50}, {5000, 200}, {49999, 1000}, {499999, 10000}};
    // The first row whose limit holds the amount wins, so the rows must stay in rising order. An
    // amount of 300 passes 99, fits 499 and gives 50, which takes six frames.
    for (const auto& row : kSteps) {
        if (amount <= row.upTo) return row.step;
    }
    return 50000;
}

void WorldMapUI::AddMyGold() {
    dailyrewardgold->SetActive(false);
    PlayEffect("coin");
    StartRoutine(Co_CountUp());
}

Routine WorldMapUI::Co_CountUp() {
    SetGoldSize(kCountingSize);
    const int total = Game().m_GameData.MyGold;
    // The step is fixed from the whole amount; taken anew in the loop, it would shrink with the
    // remainder and slow the count. With 1300 gold, 120 of it new, the step is 50 and the label
    // shows 1230, 1280 and 1300. The max keeps the last step from overshooting.
    const int step = CountUpStep(addmoney);
    while (addmoney > 0) {
        addmoney = std::max(addmoney - step, 0);
        MyGold->SetText(std::to_string(total - addmoney));
        co_await NextFrame{};
    }
    // Reads the gold afresh, in case it changed during the frames of the count.
    GoldRefresh();
    SetGoldSize(kCounterSize);
    // Touch is unlocked before the map goes on, so that a lock taken by its next move would not be
    // undone here.
    Game().m_isTouch = true;
    NextMovechk();
}

void WorldMapUI::SetGoldSize(float size) {
    TextStyle style = MyGold->Style();
    style.size = size;
    MyGold->SetStyle(style);
}

void WorldMapUI::GoldRefresh() {
    MyGold->SetText(std::to_string(Game().m_GameData.MyGold));
}

void WorldMapUI::NextMovechk() {
    StageItemManager& map = *StageItemManager::Instance;
    // Clearing each flag as it is read keeps a later call from repeating its step. Both steps can
    // run in one call, and dailyrewardchk is cleared even if no newly cleared stage is waiting.
    if (std::exchange(map.goldboxchk, false)) map.NextStageMove();
    if (std::exchange(Game().dailyrewardchk, false) && Game().newstageclear)
        map.StageSartSetting(map.rewardstar);
}

void WorldMapUI::WorldmapStart() {
    StageItemManager& map = *StageItemManager::Instance;
    // Each of these pop-ups shows the stars itself when it closes.
    const bool popupFirst =
        Game().dailyrewardchk || Game().m_ratepopchk || Popup_Manager::INSTANCE().addfree_popupchk;
    // After a newly cleared stage the stars wait for a pop-up. Otherwise stagestarchange alone
    // decides, and a pop-up does not hold them back.
    if (Game().newstageclear ? !popupFirst : map.stagestarchange) {
        map.StageSartSetting(map.rewardstar);
    } else if (!Game().newstageclear && !popupFirst) {
        map.OpenOwedGoldBox();
    }
    // Cleared on every path, so the same change of stars is not shown at the next start.
    map.stagestarchange = false;
}

}  // namespace crumbtrail
