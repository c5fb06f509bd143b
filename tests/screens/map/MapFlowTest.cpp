/*
 * Follows the way from a won stage back to the map and on: stars come in, a gold box pays, the
 * truck moves, the next stage opens. The fixture splits this into steps that a test calls in
 * order: win, leave the result, collect the box, then expect either the next stage or rest on the
 * map. After a first clear, "Next" leads on to the following stage if there is one, while the back
 * key ends on the map. Several tests start the program again to see what was stored.
 */
#include "engine/match/MatchManager.h"
#include "foundation/save/MapParts.h"
#include "platform/draw/Label.h"
#include "screens/map/GoldBox.h"
#include "screens/map/MapTest.h"
#include "screens/map/MapView.h"

namespace crumbtrail {
namespace {

class MapFlowTest : public MapTest {
protected:
    /// Presses the stage's button and wins it with three stars.
    void Win(int stage) {
        // The stage file has to be written before the click that opens the stage.
        UseWalkover(stage);
        Click(ButtonOf(stage).Object());
        WaitForResult();
    }

    void WaitForResult() {
        CloseMissionPop();
        ASSERT_TRUE(WaitForPopup(Popup::Result));
        // The pop-up can be up before its button is, so the button is waited for by itself.
        ASSERT_TRUE(WaitUntil([] { return Shown("Next") != nullptr; }));
        Wait(0.5f);
    }

    void LeaveResult(bool toNextStage) {
        toNextStage ? Tap("Next") : PressKey(Key::Back);
        ASSERT_TRUE(WaitUntil([] { return IsOnMap(); }));
    }

    void CollectGoldBox() {
        ASSERT_TRUE(WaitForPopup(Popup::GoldBox));
        Tap("Collect");
    }

    void ExpectStageStarts(int stage) {
        ASSERT_TRUE(WaitForPopup(Popup::Mission));
        EXPECT_EQ(MatchManager::Instance->m_StageIndex, stage);
    }

    void ExpectRestOnMapAt(int stage) {
        // Eight seconds give a next stage or another box time to open, so that finding none means
        // something.
        Wait(8);
        EXPECT_TRUE(IsOnMap());
        EXPECT_TRUE(Game().m_isTouch);
        EXPECT_EQ(Popups().Top(), -1);
        // TotalnowStage counts from zero: 5 stands for stage 6.
        EXPECT_EQ(Map().TotalnowStage + 1, stage);
    }

    static bool IsOnMap() { return Game().GetGameState() == GAMESTATE::WorldMap; }
};

TEST_F(MapFlowTest, AFirstClearLeadsThroughStarsAndGoldBoxToTheNextStage) {
    EnterMapAt(5);
    Click(ButtonOf(6).Object());
    ASSERT_TRUE(IsOnMap()) << "a stage that is not reached stays shut";
    Win(5);
    // Read after the win but before the box is collected, so the 150 is still to come.
    const int gold = Data().MyGold;
    LeaveResult(true);
    Wait(0.4f);
    // The stars arrive one after another; at this moment two of the three are in.
    EXPECT_EQ(ButtonOf(5).m_MaxStar, 2);
    Wait(1.8f);
    Picture("map_gold_box");
    CollectGoldBox();
    EXPECT_EQ(m_Audio->Count("star_c"), 3);
    ASSERT_TRUE(WaitUntil([] { return Map().TotalnowStage == 5; }));
    EXPECT_EQ(Menu().MyGold->Text(), std::to_string(gold + 150));
    Wait(0.2f);
    Picture("map_arrival");
    ExpectStageStarts(6);

    EnterMap();
    EXPECT_EQ(Map().TotalnowStage, 5);
    EXPECT_EQ(Data().MyGold, gold + 150);
    EXPECT_EQ(ButtonOf(5).m_MaxStar, 3);
    EXPECT_FALSE(ButtonOf(5).cgoldbox);
}

TEST_F(MapFlowTest, AGoldBoxLeftOwedByAnEndedRunOpensOnceOnTheNextVisit) {
    EnterMapAt(5);
    Win(5);
    const int gold = Data().MyGold;
    // The program ends with the result still showing.
    EnterMap();
    // The clear was stored with the win, so the place has moved on though the result was never
    // left.
    EXPECT_EQ(Map().TotalnowStage, 5);
    ASSERT_TRUE(ButtonOf(5).cgoldbox);
    CollectGoldBox();
    ExpectRestOnMapAt(6);
    EXPECT_EQ(Data().MyGold, gold + 150);
    EXPECT_EQ(Menu().MyGold->Text(), std::to_string(gold + 150));
    // Once opened, the box is only switched off; after the next start it is not there at all.
    EXPECT_FALSE(ButtonOf(5).cgoldbox->Object().IsActive());

    EnterMap();
    Wait(4);
    EXPECT_EQ(Popups().Top(), -1);
    EXPECT_FALSE(ButtonOf(5).cgoldbox);
    EXPECT_EQ(Data().MyGold, gold + 150);
}

TEST_F(MapFlowTest, AReplayAddsStarsAndLeavesTruckAndViewWhereTheyAre) {
    EnterMapAt(12);
    TurnWheel({0, 0}, -1);
    Wait(2);
    // The wheel was turned first, so an unchanged value shows that the replay did not bring the
    // view back to the truck.
    const float view = Map().m_View->Y();
    Win(11);
    LeaveResult(false);
    // The stars are coming in, and the touch is locked until they are all there.
    ASSERT_FALSE(Game().m_isTouch);
    Click(ButtonOf(10).Object());
    EXPECT_TRUE(IsOnMap());
    ExpectRestOnMapAt(12);
    EXPECT_EQ(ButtonOf(11).m_MaxStar, 3);
    // Stage 11 went from one star to three, which adds 2; the stars that EnterMapAt stores are not
    // in this total.
    EXPECT_EQ(Menu().MyStar->Text(), "2");
    EXPECT_EQ(Map().m_View->Y(), view);

    // That exit does not hold back the stage after the next first clear.
    Win(12);
    LeaveResult(true);
    ExpectStageStarts(13);
}

TEST_F(MapFlowTest, TheTruckCrossesIntoTheNextPartAlsoAfterAnExit) {
    EnterMapAt(100);
    Win(100);
    LeaveResult(false);
    CollectGoldBox();
    ExpectRestOnMapAt(101);
    Picture("map_crossing");
    EXPECT_LT(glm::distance(ScreenPosition(*Map().Character), ScreenPosition(ButtonOf(101).Object())), 160);
    EnterMap();
    EXPECT_EQ(Data().CurrentPart, 2);
    EXPECT_EQ(Data().CurrentStage, 0);
}

TEST_F(MapFlowTest, TheTruckStaysAtTheLastStageWhichCanBePlayedAgain) {
    EnterMapAt(kMapStageCount);
    Win(kMapStageCount);
    LeaveResult(true);
    ExpectRestOnMapAt(kMapStageCount);
    EXPECT_EQ(ButtonOf(kMapStageCount).m_MaxStar, 3);
    // Read after the first clear, so both replays, in the same run and after a restart, must pay
    // nothing.
    const int gold = Data().MyGold;
    for (const bool restart : {false, true}) {
        if (restart) EnterMap();
        Win(kMapStageCount);
        LeaveResult(true);
        ExpectRestOnMapAt(kMapStageCount);
        EXPECT_EQ(Data().MyGold, gold);
    }
    // The map still shows the parts that come into view, and the way back.
    for (int turn = 0; turn < 400; ++turn) TurnWheel({0, 0}, -20);
    Wait(1);
    EXPECT_TRUE(Says("1"));
    EXPECT_TRUE(Shown("ToTruck"));
}

TEST_F(MapFlowTest, AfterTheLastStageAReplayIsNotTakenForTheNewestStage) {
    EnterMapAt(kMapStageCount);
    Win(kMapStageCount);
    LeaveResult(true);
    ExpectRestOnMapAt(kMapStageCount);
    // No stage follows an older one by itself, so the map's own tune comes back.
    const int tunes = m_Audio->Count("intro_bgm");
    Win(kMapStageCount - 1);
    LeaveResult(true);
    ExpectRestOnMapAt(kMapStageCount);
    EXPECT_FALSE(Game().newstageclear);
    EXPECT_EQ(m_Audio->Count("intro_bgm"), tunes + 1);
}

TEST_F(MapFlowTest, TheFirstRunSkipsTheMapExceptAfterTheLastStage) {
    EnterMapAt(50);
    Data().GamePlayFirst = true;
    Win(50);
    // The box's gold is added beforehand, as it is paid here without a box to collect.
    const int gold = Data().MyGold + ButtonOf(50).gold;
    Tap("Next");
    // This wait is meant to run out: a second passes without the map.
    EXPECT_FALSE(WaitUntil([] { return IsOnMap(); }, 1));
    ExpectStageStarts(51);
    EXPECT_EQ(Data().MyGold, gold);
    EXPECT_EQ(Data().CurrentPart, 1);

    EnterMapAt(kMapStageCount);
    Data().GamePlayFirst = true;
    Win(kMapStageCount);
    LeaveResult(true);
    ExpectRestOnMapAt(kMapStageCount);
}

TEST_F(MapFlowTest, TheRatingIsAskedForBeforeTheClearIsShown) {
    EnterMapAt(25);
    Win(25);
    LeaveResult(true);
    ASSERT_TRUE(WaitForPopup(Popup::Rate));
    Wait(5);
    // Five seconds on, the gold box still waits for the rating to be closed.
    ASSERT_EQ(Popups().Top(), Popup::Rate);
    EXPECT_EQ(Data().RatePopupStage, 49);
    PressKey(Key::Back);
    CollectGoldBox();
    ExpectStageStarts(26);
}

TEST_F(MapFlowTest, TheFreeCoinCountsItsGoldUpAndThenCoolsDown) {
    EnterMapAt(3);
    const int gold = Data().MyGold;
    m_Ads->RewardedAdCompleted.Raise();
    EXPECT_EQ(Data().MyGold, gold) << "an advertisement of somebody else's pays nothing";
    Tap("FreeCoin");
    // The scripted service only counts the request, so the test itself reports the advertisement
    // as watched.
    m_Ads->RewardedAdCompleted.Raise();
    EXPECT_GT(Data().MyGold, gold);
    EXPECT_FALSE(Game().m_isTouch);
    ExpectRestOnMapAt(3);
    EXPECT_EQ(Menu().MyGold->Text(), std::to_string(Data().MyGold));
    EXPECT_TRUE(Menu().freecointime->IsLive());
    Picture("map_cool_down");
    Tap("FreeCoin");
    // Still one: the second tap came during the cool-down.
    EXPECT_EQ(m_Ads->rewardedShown, 1);
}

}  // namespace
}  // namespace crumbtrail
