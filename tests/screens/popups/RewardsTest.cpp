#include <numeric>

#include "engine/match/MatchManager.h"
#include "foundation/tables/TableDataManager.h"
#include "foundation/time/TimeManager.h"
#include "platform/ads/CardAdvertising.h"
#include "platform/draw/Label.h"
#include "screens/GameAdvertising.h"
#include "screens/ScreenTest.h"
#include "screens/map/WorldMapUI.h"

namespace crumbtrail {
namespace {

class RewardsTest : public ScreenTest {
protected:
    void Start(int rung = 0) {
        SavePlayer([rung](GameData& data) {
            data.Set(&GameData::MyGold, 0);
            data.Set(&GameData::FreeRewardnowindex, rung);
        });
        Launch();
        Wait(1);
        m_BoostersAtStart = Boosters();
    }

    void WatchAd() {
        const int shown = m_Ads->rewardedShown;
        Tap("FreeCoin");
        ASSERT_EQ(m_Ads->rewardedShown, shown + 1);
        m_Ads->RewardedAdCompleted.Raise();
    }

    static int Boosters() { return std::reduce(Data().MyItemCnt.begin(), Data().MyItemCnt.end()); }
    int BoostersGained() const { return Boosters() - m_BoostersAtStart; }
    static const FreeReward& Rung(int rung) { return TableDataManager::Instance()->m_FreeRewardlist[rung]; }

    int m_BoostersAtStart = 0;
};

TEST_F(RewardsTest, TheDailyRewardIsGrantedOnceWhenItCloses) {
    Start();
    for (int day = 0; day < 8; ++day) {
        const int gold = Data().MyGold, boosters = Boosters();
        Popups().Popup_Push(Popup::DailyReward);
        ASSERT_TRUE(WaitForPopup(Popup::DailyReward));
        Picture("daily");
        EXPECT_EQ(Data().MyGold + Boosters(), gold + boosters);
        Tap("Collect");
        Tap("Collect");
        ASSERT_TRUE(WaitForPopup(-1));
        ASSERT_TRUE(WaitUntil([] { return Game().m_isTouch; }));
        EXPECT_EQ((Data().MyGold > gold) + Boosters() - boosters, 1);
        EXPECT_LE(Data().MyGold - gold, 250);
    }
    EXPECT_FALSE(TimeManager::DailyCheck());
}

TEST_F(RewardsTest, TheShopsFreeCoinPaysThenWaitsAndClimbsTheLadderAcrossARestart) {
    Start(1);
    const FreeReward first = Rung(1);
    Popups().Popup_Push(Popup::Shop);
    ASSERT_TRUE(WaitForPopup(Popup::Shop));
    m_Ads->RewardedAdCompleted.Raise();
    EXPECT_EQ(Data().MyGold, 0) << "not this button's advertisement";
    WatchAd();
    EXPECT_EQ(Data().MyGold, first.reward);

    Launch();
    Popups().Popup_Push(Popup::Shop);
    ASSERT_TRUE(WaitForPopup(Popup::Shop));
    Picture("shop_waiting");
    Tap("FreeCoin");
    EXPECT_EQ(m_Ads->rewardedShown, 1);
    m_Clock->Skip(std::chrono::seconds(first.cooltime));
    Wait(2);
    WatchAd();
    EXPECT_EQ(BoostersGained(), 1);

    Tap("FreeCoinList");
    ASSERT_TRUE(WaitForPopup(Popup::FreeReward));
    Picture("ladder");
    ExpectTextsFit();
}

TEST_F(RewardsTest, AnAdvertisementClosedEarlyOnTheMapLeavesTheShopsOwnToPayOnce) {
    m_Devices.advertising = MakeCardAdvertising();
    Start();
    Tap("FreeCoin");
    Wait(CardAdvertising::kRewardedSeconds - 1);
    Tap("AdClose");
    Wait(1);
    EXPECT_FALSE(Shown("AdCard"));
    EXPECT_EQ(Data().MyGold, 0);

    Popups().Popup_Push(Popup::Shop);
    ASSERT_TRUE(WaitForPopup(Popup::Shop));
    Tap("FreeCoin");
    Wait(CardAdvertising::kRewardedSeconds + 1);
    EXPECT_FALSE(Shown("AdCard"));
    PressKey(Key::Back);
    ASSERT_TRUE(WaitForPopup(-1));
    Wait(2);
    EXPECT_EQ(Data().MyGold, Rung(0).reward);
    EXPECT_EQ(WorldMapUI::instance->MyGold->Text(), std::to_string(Rung(0).reward));
}

TEST_F(RewardsTest, AFreeCoinInAStagePaysByItsRungAndLeavesThePlayGoingOn) {
    // A gold rung also brings the booster that its picture number names.
    for (const int rung : {0, 2}) {
        Start(rung);
        UseWalkover(1, 999999);
        Game().SetGameState(GAMESTATE::ThreeMatch);
        Game().GameStart(1);
        CloseMissionPop();
        ASSERT_TRUE(WaitUntil([] { return MatchManager::Instance->IsAtRest(); }));
        if (MatchManager::Instance->m_UIMgr->isTutorial()) PressKey(Key::Back);
        PressKey(Key::Back);
        ASSERT_TRUE(WaitForPopup(Popup::Pause));
        Picture("stage_free_coin");
        WatchAd();
        ASSERT_TRUE(WaitForPopup(Popup::DailyReward));
        Tap("Collect");
        ASSERT_TRUE(WaitForPopup(Popup::Pause));
        EXPECT_EQ(Data().MyGold, Rung(rung).type == 0 ? Rung(rung).reward : 0) << rung;
        EXPECT_EQ(BoostersGained(), 1) << rung;
        EXPECT_TRUE(MatchManager::Instance->IsAtRest());
        m_Clock->Skip(std::chrono::seconds(Rung(rung).cooltime));
    }
}

TEST_F(RewardsTest, ASpecialSeriesLeadsThroughFiveStagesToARewardThatPaysOnce) {
    Start();
    WorldMapUI::instance->MissionIconClick();
    for (int level = 0; level < 5; ++level) {
        UseWalkover(10001 + level);
        ASSERT_TRUE(WaitForPopup(Popup::SpecialMission));
        Picture("special_mission");
        Tap("Play");
        CloseMissionPop();
        EXPECT_EQ(MatchManager::Instance->m_StageIndex, 10001 + level);
    }
    ASSERT_TRUE(WaitForPopup(Popup::MissionReward));
    Picture("mission_reward");
    Tap("Collect");
    ASSERT_TRUE(WaitUntil([] { return Game().GetGameState() == GAMESTATE::WorldMap && Game().m_isTouch; }));
    EXPECT_EQ(Data().MyGold, TableDataManager::Instance()->m_missiongold[0].rewardgold);
    EXPECT_EQ(BoostersGained(), 2);

    WorldMapUI::instance->MissionIconClick();
    EXPECT_TRUE(WaitForPopup(Popup::SpecialMission));
}

}  // namespace
}  // namespace crumbtrail
