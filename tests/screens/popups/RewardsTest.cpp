/*
 * Checks that daily rewards, advertisements watched for free coins and special series pay the
 * right prize exactly once. The tests launch with no gold and a chosen rung of the free-coin
 * ladder, then compare gold and boosters before and after each step. Most use an advertisement
 * that ends when the test raises its completion; one uses card advertising that runs its real
 * length. Skipping the clock stands in for the wait between two rungs.
 */
#include <numeric>

#include <fmt/core.h>

#include "engine/match/MatchManager.h"
#include "foundation/tables/TableDataManager.h"
#include "foundation/time/TimeManager.h"
#include "platform/ads/CardAdvertising.h"
#include "platform/draw/Label.h"
#include "platform/draw/SpriteRenderer.h"
#include "screens/GameAdvertising.h"
#include "screens/ScreenTest.h"
#include "screens/kit/Look.h"
#include "screens/map/WorldMapUI.h"

namespace crumbtrail {
namespace {

class RewardsTest : public ScreenTest {
protected:
    // Gold starts at zero, so the balance is the sum paid. Boosters keep their saved numbers and
    // are counted after the launch as the base for BoostersGained(). A test may call this again to
    // begin anew on another rung.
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
        // The tap must really have shown an advertisement before its completion is raised;
        // otherwise the reward would be tested without a request for it.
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
        // Nothing is paid while the reward is merely on show. Both taps on "Collect" then come
        // before the pop-up has gone, and only one may count.
        EXPECT_EQ(Data().MyGold + Boosters(), gold + boosters);
        Tap("Collect");
        Tap("Collect");
        ASSERT_TRUE(WaitForPopup(-1));
        ASSERT_TRUE(WaitUntil([] { return Game().m_isTouch; }));
        // Either some gold or a single booster: 250 gold gives 1 + 0, a booster gives 0 + 1.
        // Getting both, or the same booster twice, would give 2.
        EXPECT_EQ((Data().MyGold > gold) + Boosters() - boosters, 1);
        EXPECT_LE(Data().MyGold - gold, 250);
    }
    EXPECT_FALSE(TimeManager::DailyCheck());
}

TEST_F(RewardsTest, TheShopsFreeCoinPaysThenWaitsAndClimbsTheLadderAcrossARestart) {
    Start(1);
    // A copy, because its waiting time is still needed after the launch below, which may load the
    // table anew.
    const FreeReward first = Rung(1);
    Popups().Popup_Push(Popup::Shop);
    ASSERT_TRUE(WaitForPopup(Popup::Shop));
    // No advertisement was asked for here, so a completion that belongs to something else must not
    // pay.
    m_Ads->RewardedAdCompleted.Raise();
    EXPECT_EQ(Data().MyGold, 0) << "not this button's advertisement";
    WatchAd();
    EXPECT_EQ(Data().MyGold, first.reward);

    Launch();
    Popups().Popup_Push(Popup::Shop);
    ASSERT_TRUE(WaitForPopup(Popup::Shop));
    Picture("shop_waiting");
    // The wait was saved, so even after a restart the tap shows nothing and the count stays at 1.
    Tap("FreeCoin");
    EXPECT_EQ(m_Ads->rewardedShown, 1);
    // Once the first rung's waiting time is over, the button works again and now pays the next
    // rung, a single booster.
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
    // Put in place before the launch, so that the game starts with this advertising.
    m_Devices.advertising = MakeCardAdvertising();
    Start();
    Tap("FreeCoin");
    // Closing it a second too early pays nothing. The map's request must also be forgotten: if it
    // were still waiting, the shop's completed advertisement would pay for both.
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

TEST_F(RewardsTest, AFreeCoinInAStageShowsWhatItPaysOnEveryRungAndLeavesThePlayGoingOn) {
    // A gold rung's `kind` numbers its picture: it must neither show nor pay a booster.
    Start();
    const int rungs = static_cast<int>(TableDataManager::Instance()->m_FreeRewardlist.size());
    ASSERT_GT(rungs, 1);
    for (int rung = 0; rung < rungs; ++rung) {
        SCOPED_TRACE(::testing::Message() << "rung " << rung);
        Start(rung);
        const FreeReward reward = Rung(rung);
        const bool gold = reward.type == kRewardGold;
        UseWalkover(1, 999999);
        Game().SetGameState(GAMESTATE::ThreeMatch);
        Game().GameStart(1);
        CloseMissionPop();
        ASSERT_TRUE(WaitUntil([] { return MatchManager::Instance->IsAtRest(); }));
        // A tutorial takes the first press of the Back key for itself; the next press opens the
        // pause.
        if (MatchManager::Instance->m_UIMgr->isTutorial()) PressKey(Key::Back);
        PressKey(Key::Back);
        ASSERT_TRUE(WaitForPopup(Popup::Pause));
        if (rung == 0) Picture("stage_free_coin");
        std::vector<int> boosters = Data().MyItemCnt;
        // `kind` counts boosters from 1 and the list from 0, so kind 3 raises entry 2. The
        // expected numbers are fixed before the advertisement runs.
        if (!gold) ++boosters.at(reward.kind - 1);
        WatchAd();
        ASSERT_TRUE(WaitForPopup(Popup::DailyReward));
        Picture(fmt::format("stage_free_coin_rung_{}", rung));

        const SceneObject* picture = Shown("Prize");
        const SceneObject* text = Shown("PrizeText");
        ASSERT_TRUE(picture && text);
        EXPECT_TRUE(Says(LocalText(145)));
        // For a booster, kind 1 goes with picture 0 and text 48. For gold, `kind` only picks the
        // picture, and the text is the amount.
        EXPECT_EQ(picture->Get<SpriteRenderer>()->m_Sprite.Name(),
                  (gold ? GoldPicture(reward.kind) : BoosterPicture(reward.kind - 1)).Name());
        EXPECT_EQ(text->Get<Label>()->Text(),
                  gold ? std::to_string(reward.reward) : LocalText(47 + reward.kind));
        for (int booster = 0; booster < kBoosterCount && gold; ++booster)
            EXPECT_FALSE(Says(LocalText(48 + booster))) << booster;
        const auto paid = [&] {
            EXPECT_EQ(Data().MyGold, gold ? reward.reward : 0);
            EXPECT_EQ(Data().MyItemCnt, boosters);
        };
        // The prize is paid by the time it is shown. The same check after "Collect" and again on
        // the map proves that neither step pays a second time.
        paid();
        Tap("Collect");
        ASSERT_TRUE(WaitForPopup(Popup::Pause));
        paid();
        EXPECT_TRUE(MatchManager::Instance->IsAtRest());

        Tap("Quit");
        ASSERT_TRUE(
            WaitUntil([] { return Game().GetGameState() == GAMESTATE::WorldMap && Game().m_isTouch; }));
        paid();
        EXPECT_EQ(WorldMapUI::instance->MyGold->Text(), std::to_string(Data().MyGold));
        // Lets the waiting time pass, so that the next rung's button is not still blocked.
        m_Clock->Skip(std::chrono::seconds(reward.cooltime));
    }
}

TEST_F(RewardsTest, ASpecialSeriesLeadsThroughFiveStagesToARewardThatPaysOnce) {
    Start();
    WorldMapUI::instance->MissionIconClick();
    for (int level = 0; level < 5; ++level) {
        // The stage, 10001 to 10005 in turn, is prepared before "Play" starts it. Nothing is
        // swapped by hand: the next round simply waits for the series' pop-up, or after the fifth
        // for the reward.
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

    // The icon now opens a series again and not the reward, which has been collected.
    WorldMapUI::instance->MissionIconClick();
    EXPECT_TRUE(WaitForPopup(Popup::SpecialMission));
}

}  // namespace
}  // namespace crumbtrail
