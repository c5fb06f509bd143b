#pragma once

#include <string>

#include "foundation/game/GameScreens.h"
#include "foundation/time/TimeManager.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/scene/SceneStatic.h"
#include "screens/GameAdvertising.h"

namespace crumbtrail {

class Label;
class TextInput;

/// The counters and buttons over the world map. It also carries on the map's flow after gold was counted up.
class WorldMapUI : public Component, public CheatPanelHost, public TimerDisplay {
public:
    static inline SceneStatic<WorldMapUI*> instance;
    static constexpr float kCounterSize = 26;  ///< Of the gold and star counts at rest.
    // The parameters of the free-coin button's animator.
    static constexpr const char* kCoinReady = "IDLE_ANI";
    static constexpr const char* kCoinResting = "IDLE_STOP";

    WorldMapUI() { instance = this; }

    // Buttons. All but the last two do nothing under the touch lock.
    void freecoinclick();
    void freecoinlistclick();
    void goldplusclick();
    void MissionIconClick();
    void PackageiconClick();
    void ShareClick();
    void openCarPort();
    void MoreGameClick();
    void MyTruckPostionClick();
    /// Marks every stage before the one typed as cleared, and ends the program.
    void cheatClearStage();

    /// Gives the free-coin button the look that fits.
    void FreeCoinSetting();
    /// Its ready look.
    void freecoindisplay();
    /// Marks the cool-down as running, and shows it.
    void VideoRewardResultSetting();
    /// Starts the cool-down and pays the ladder's present reward.
    void AdsRewardResult();
    void freecointimedisplay(const std::string& text);
    void missiontimedisplay(const std::string& text);

    /// Credits gold at once. On the map it then flies to the counter and is counted up, under the touch lock.
    void GoldSetting(int rewardmoney);
    /// Counts up the last `addmoney` of the player's gold.
    void AddMyGold();
    /// How much of that amount a count-up adds each frame.
    static int CountUpStep(int amount);
    void GoldRefresh();
    /// Goes on with what waited for a reward: the truck's move, or the new stars.
    void NextMovechk();
    /// Shows newly earned stars, unless a pop-up comes first.
    void WorldmapStart();

    void showUICheat(bool isShow) override;
    void ShowMissionTime(const std::string& text) override { missiontimedisplay(text); }
    void ShowFreeCoinTime(const std::string& text) override;
    void ShowFreeCoinReady() override;
    void HideMissionIcon() override;

    void OnEnable() override;
    void OnDisable() override;

    // Set by the scene.
    Label* MyGold = nullptr;
    Label* MyStar = nullptr;
    SceneObject* dailyrewardgold = nullptr;  ///< The flying gold; its clip ends in `AddMyGold`.
    SceneObject* goldplus = nullptr;
    SceneObject* supersaleicon = nullptr;
    Label* missiontime = nullptr;
    SceneObject* missionicon = nullptr;
    SceneObject* freecoin = nullptr;
    Label* freecointime = nullptr;
    SceneObject* freecoineffect = nullptr;
    SceneObject* mytruckpostion = nullptr;
    SceneObject* package1 = nullptr;
    SceneObject* Share_icon = nullptr;
    SceneObject* UI_cheat = nullptr;
    TextInput* ui_input_stage_num = nullptr;

    int addmoney = 0;  ///< Gold still to count up.
    int indexads = 0;  ///< 1 while this menu waits for the end of its advertisement.
    OwnRewardedAd m_FreeCoinAd{indexads, [this] { RewardedAdCompletedHandler(); }};

    // For the shop, which has a free-coin button of its own.
    Event<const std::string&> m_FreeCoinTimeShown;
    Event<> m_FreeCoinReadied;

private:
    void RewardedAdCompletedHandler();
    void ShowCoinLook(bool ready);
    Routine Co_CountUp();
    void SetGoldSize(float size);
};

}  // namespace crumbtrail
