/*
 * Plays stages through the screens and checks the pop-ups that end, pause or refuse them, along
 * with the gold, stars and fails they book. PlayNewest stores a stage and a save, launches the
 * program and enters from the map; one fixed swap then decides the game, and buttons tapped by
 * name lead from pop-up to pop-up. Advertisements finish when a test raises the event on m_Ads,
 * except where a test puts card advertising into m_Devices, which runs by time. Pop-up -1 stands
 * for none being open.
 */
#include "foundation/json/Json.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/TableDataManager.h"
#include "platform/ads/CardAdvertising.h"
#include "platform/draw/SpriteRenderer.h"
#include "screens/GameAdvertising.h"
#include "screens/map/StageItem.h"
#include "screens/map/StageItemManager.h"
#include "screens/popups/stage/GameResultPop.h"
#include "screens/stage/StageScreenFixture.h"

namespace crumbtrail {
namespace {

constexpr int kNever = 100'000'000;

class StagePopupsTest : public StageScreenFixture {
protected:
    /// One swap clears it, with that many stars.
    static Stage Winnable(int stars) {
        Stage stage = FullStage();
        stage.limit_Move = 1;
        stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 3}};
        // The first star comes with the clear itself, so its own threshold can stay out of reach.
        // Winnable(2) leaves the thresholds at never, 1, never, and Winnable(3) at never, 1, 2.
        stage.scoreStar1 = stage.scoreStar2 = stage.scoreStar3 = kNever;
        if (stars >= 2) stage.scoreStar2 = 1;
        if (stars >= 3) stage.scoreStar3 = 2;
        return stage;
    }
    /// One swap uses up its moves.
    static Stage Hopeless() {
        Stage stage = FullStage();
        stage.limit_Move = 1;
        return stage;
    }

    /// Starts the program anew with `number` as the newest stage, and enters that from the map.
    void PlayNewest(int number, const Stage& stage, int gold = 1000) {
        // Stage and save are written before Launch, which starts from them. Map entries count from
        // 0, so stage 20 is the entry at 19.
        UseStage(number, stage);
        SavePlayer([=](GameData& data) {
            data.SetMapPosition(0, number - 1);
            data.Set(&GameData::MyGold, gold);
            data.Set(&GameData::RatePopupStage, -1);
        });
        Launch();
        Wait(0.5f);
        Click(Map().TotalStage.at(number - 1)->Object());
        StartPlay();
    }
    void SwapUntil(int popup) {
        Swap({2, 3}, {2, 4});
        ASSERT_TRUE(WaitForPopup(popup));
        ExpectTextsFit();
    }
    /// Takes the moves that a continue gave away again.
    void FailAgain() {
        // Once the continue has closed its pop-up, the five moves are taken off by hand instead of
        // being played. The step Mission has the stage judge the result again, so the count must
        // be zero before the step is set.
        ASSERT_TRUE(WaitForPopup(-1));
        Settle();
        EXPECT_EQ(MovesLeft(), 5);
        Match().m_CSD.limit_Move = 0;
        Match().SetStep(StepType::Mission);
        ASSERT_TRUE(WaitForPopup(Popup::Continue));
    }
    void AwaitMap() {
        ASSERT_TRUE(WaitUntil([] { return Game().GetGameState() == GAMESTATE::WorldMap; }, 2));
    }

    // Rows 7, 8 and 9 hold the pay for the first, second and third star; rows 2 and 3 hold the
    // price of the first continue paid in gold and of those after it.
    static int Price(int row) { return TableDataManager::Instance()->m_buyprice.at(row).buyprice; }
    static StageItemManager& Map() { return *StageItemManager::Instance; }

    static constexpr int kFreeStage = 20, kPaidStage = 23;
};

// Three games on one stage earn one, three and two stars. The first pays row 7, the second only
// the two new stars from rows 8 and 9, the third nothing, and the best of three stays stored.
TEST_F(StagePopupsTest, EachStarIsPaidOnceAndTheBestIsKept) {
    PlayNewest(kFreeStage, Winnable(1));
    Swap({2, 3}, {2, 4});
    ASSERT_TRUE(WaitForPopup(Popup::StageClear));
    Wait(0.3f);
    Picture("clear");
    ASSERT_TRUE(WaitForPopup(Popup::Result));
    EXPECT_EQ(Data().MyGold, 1000 + Price(7)) << "paid before the show";

    for (const int stars : {3, 2}) {
        ASSERT_TRUE(WaitUntil([] { return Shown("Restart"); }));
        // The stage is exchanged before Restart is tapped, so that the restart loads the new
        // thresholds.
        UseStage(kFreeStage, Winnable(stars));
        Tap("Restart");
        StartPlay();
        SwapUntil(Popup::Result);
        Wait(3.5f);
        Picture("result" + std::to_string(stars));
        EXPECT_TRUE(Says("+" + std::to_string(stars == 3 ? Price(8) + Price(9) : 0)));
        EXPECT_EQ(Shown("ExtraGoldCover") != nullptr, stars == 2);
    }

    Launch();
    EXPECT_EQ(Data().MyGold, 1000 + Price(7) + Price(8) + Price(9));
    EXPECT_EQ(Data().MyStar, 3);
    EXPECT_EQ(Data().SSD_GetData(kFreeStage).BestStartCnt, 3);
    EXPECT_EQ(Data().NewestStage(), kFreeStage + 1);
}

// The second threshold is out of reach and the third is 1, so the clear and the third threshold
// make two stars. They are paid by their number, from rows 7 and 8, not by which threshold was
// met.
TEST_F(StagePopupsTest, EachThresholdReachedEarnsAStarEvenOutOfOrder) {
    Stage stage = Winnable(1);
    stage.scoreStar3 = 1;
    PlayNewest(kFreeStage, stage);
    SwapUntil(Popup::Result);
    EXPECT_EQ(Popups().Get<GameResultPop>(Popup::Result).starcnt, 2);
    EXPECT_EQ(Data().MyGold, 1000 + Price(7) + Price(8));
}

TEST_F(StagePopupsTest, ATapSkipsTheShowAndAnAdvertisementPaysFivefoldOnce) {
    PlayNewest(kFreeStage, Winnable(2));
    SwapUntil(Popup::Result);
    const int gold = Price(7) + Price(8);
    EXPECT_FALSE(Shown("Next"));
    Click(Vec2{0, -580});
    EXPECT_TRUE(Shown("Next"));
    EXPECT_TRUE(Says("+" + std::to_string(gold)));

    m_Ads->RewardedAdCompleted.Raise();
    EXPECT_EQ(Data().MyGold, 1000 + gold) << "somebody else's advertisement";
    for (int press = 0; press < 2; ++press) {
        Tap("ExtraGold");
        m_Ads->RewardedAdCompleted.Raise();
    }
    Wait(2);
    EXPECT_EQ(m_Ads->rewardedShown, 1);
    // The single pay is already in the purse, so the advertisement adds four times as much: a pay
    // of 30 would take 1000 to 1030 and then to 1150.
    EXPECT_EQ(Data().MyGold, 1000 + 5 * gold);
    EXPECT_TRUE(Says("+" + std::to_string(5 * gold)));

    PressKey(Key::Back);
    AwaitMap();
}

TEST_F(StagePopupsTest, TheTruckBonusIsNothingWithoutATruckTable) {
    PlayNewest(kFreeStage, Winnable(3));
    SwapUntil(Popup::Result);
    ASSERT_TRUE(WaitUntil([this] { return m_Audio->Count("coin") > 0; }));
    // Called by hand once the first coin has sounded. With no truck table to add a bonus, the sum
    // must read the first star's pay alone.
    Popups().Get<GameResultPop>(Popup::Result).goldplussetting();
    EXPECT_TRUE(Says("+" + std::to_string(Price(7))));
}

TEST_F(StagePopupsTest, EarlyContinuesAreFreeAndGivingUpLeadsToGameOver) {
    PlayNewest(kFreeStage, Hopeless());
    SwapUntil(Popup::Continue);
    for (int fail = 0; fail < 3; ++fail) {
        Tap("Continue");
        FailAgain();
    }
    EXPECT_EQ(Data().MyGold, 1000);
    EXPECT_EQ(m_Ads->rewardedShown, 0);

    Tap("GiveUp");
    ASSERT_TRUE(WaitForPopup(Popup::GameOver));
    Picture("gameover");
    Tap("Replay");
    StartPlay();
    Match().m_CSD.limit_Move = 1;  // Four fails have earned spare moves.
    SwapUntil(Popup::Continue);
    PressKey(Key::Back);
    ASSERT_TRUE(WaitForPopup(Popup::GameOver));
    Tap("Exit");
    AwaitMap();
    // A game counts as failed once, when it is given up: the first game ran out of moves four
    // times and the second once, which makes two.
    EXPECT_EQ(Data().SSD_GetData(kFreeStage).TotalFailCnt, 2);
    EXPECT_EQ(Data().NewestStage(), kFreeStage);
}

TEST_F(StagePopupsTest, LaterContinuesCostAnAdvertisementThenMoreAndMoreGold) {
    PlayNewest(kPaidStage, Hopeless(), Price(2) + Price(3));
    SwapUntil(Popup::Continue);
    Picture("continue_ad");
    Tap("Continue");
    Wait(1);
    EXPECT_EQ(MovesLeft(), 0) << "the advertisement is still running";
    m_Ads->RewardedAdCompleted.Raise();
    FailAgain();

    const int third = Price(3);
    // Each round taps twice but may pay only once. The purse began with Price(2) + Price(3), so
    // the first round leaves Price(3) and the second leaves 0.
    for (const int goldLeft : {third, 0}) {
        Tap("Continue");
        Tap("Continue");
        EXPECT_EQ(Data().MyGold, goldLeft);
        FailAgain();
    }
    Picture("continue_gold");

    Tap("Continue");
    ASSERT_TRUE(WaitForPopup(Popup::Shop));
    m_Ads->RewardedAdCompleted.Raise();
    Wait(1);
    EXPECT_EQ(MovesLeft(), 0) << "an advertisement in the shop buys no continue";
    // The gold changes while the shop covers the continue pop-up, which has to show the new sum
    // when it is back on top. Of third + 7 the next continue leaves 7, so the price no longer
    // rises.
    Data().Set(&GameData::MyGold, third + 7);
    PressKey(Key::Back);
    ASSERT_TRUE(WaitForPopup(Popup::Continue));
    EXPECT_TRUE(Says(std::to_string(third + 7)));
    Tap("Continue");
    EXPECT_EQ(Data().MyGold, 7);
}

TEST_F(StagePopupsTest, AContinueAfterATimeBombWindsItUpAgain) {
    Stage stage = FullStage();
    SetPiece(stage, {8, 8}, ItemType::TimeBomb);
    // The count of 1 runs out with the one swap, so the stage fails with moves to spare. The
    // continue therefore gives no moves, only a new count of 5.
    stage.TimeBomb_FirstCount = 1;
    PlayNewest(kFreeStage, stage);
    SwapUntil(Popup::Continue);
    EXPECT_TRUE(Says(LocalText(47)));
    Tap("Continue");
    ASSERT_TRUE(WaitForPopup(-1));
    Settle();
    EXPECT_EQ(MovesLeft(), stage.limit_Move - 1);
    EXPECT_TRUE(Says("5")) << "the bomb's count";
}

TEST_F(StagePopupsTest, AStageThatCannotBeLoadedLeadsBackToTheMapWithANotice) {
    Stage broken = FullStage();
    broken.limit_Move = -1;
    broken.missionInfo.clear();
    UseStage(1, broken);
    Wait(0.5f);
    const std::string before = ToJson(Data());
    Click(Map().TotalStage.at(0)->Object());
    ASSERT_TRUE(WaitForPopup(Popup::Notice));
    EXPECT_TRUE(Says(LocalText(292)));
    EXPECT_EQ(Game().GetGameState(), GAMESTATE::WorldMap);
    EXPECT_EQ(ToJson(Data()), before);
    EXPECT_EQ(Data().SSD_GetData(1).TotalPlayCnt, 0);

    PressKey(Key::Back);
    ASSERT_TRUE(WaitForPopup(-1));
    // The same map entry works once the stage is repaired, so a failed load must not be
    // remembered.
    UseStage(1, FullStage());
    Click(Map().TotalStage.at(0)->Object());
    StartPlay();
}

TEST_F(StagePopupsTest, ThePauseSwitchesSoundAndARestartNearTheEndCountsAsAFail) {
    PlayNewest(kPaidStage, FullStage());
    Wait(1.5f);
    // A restart with 6 moves left is free and one with 5 counts as a fail, so FailCount reads 0
    // and then 1.
    for (const int moves : {6, 5}) {
        Match().m_CSD.limit_Move = moves;
        PressKey(Key::Back);
        ASSERT_TRUE(WaitForPopup(Popup::Pause));
        EXPECT_FALSE(m_Ads->bannerShown);
        Tap("Restart");
        StartPlay();
        EXPECT_TRUE(m_Ads->bannerShown);
        EXPECT_EQ(Data().SSD_GetData(kPaidStage).FailCount, moves == 5);
    }

    Wait(1.5f);
    PressKey(Key::Back);
    ASSERT_TRUE(WaitForPopup(Popup::Pause));
    Tap("Effects");
    Tap("Music");
    Picture("pause");
    ExpectTextsFit();
    // The free-coin button and the countdown under it lie on the card.
    const auto plates = Popups().popup_list[Popup::Pause]->GetAllInChildren<SpriteRenderer>();
    const auto card = std::ranges::find(plates, Sprite("popup_card"), &SpriteRenderer::m_Sprite);
    ASSERT_NE(card, plates.end());
    // Screen heights grow upwards, so the lower edge is the centre less half the height.
    const float cardBottom = ScreenPosition((*card)->Object()).y - (*card)->Size().y / 2;
    for (const char* part : {"FreeCoin", "FreeCoinList"})
        EXPECT_GT(ScreenPosition(*Shown(part)).y - 62, cardBottom);
    // The pause pop-up puts the banner back as it closes, and the map takes it away again.
    const int shows = m_Ads->bannerShows;
    Tap("Quit");
    AwaitMap();
    EXPECT_EQ(m_Ads->bannerShows, shows + 1);
    EXPECT_FALSE(m_Ads->bannerShown);
    Launch();
    EXPECT_FALSE(SoundManager::Instance()->isEffect);
    EXPECT_FALSE(SoundManager::Instance()->isBGM);
}

TEST_F(StagePopupsTest, RestoringTheWindowPausesTheStageUnlessAnAdvertisementIsShowing) {
    // Set before PlayNewest, so that the program launched inside it starts with this advertising.
    m_Devices.advertising = MakeCardAdvertising();
    PlayNewest(kFreeStage, FullStage());
    const auto minimiseAndRestore = [this] {
        Send({.type = InputEvent::Type::Pause});
        Send({.type = InputEvent::Type::Resume});
    };
    minimiseAndRestore();
    ASSERT_TRUE(WaitForPopup(Popup::Pause, 1));
    Tap("Resume");
    ASSERT_TRUE(WaitForPopup(-1));

    m_Devices.advertising->ShowRewardedAd();
    minimiseAndRestore();
    EXPECT_EQ(Popups().Top(), -1);
}

TEST_F(StagePopupsTest, AGameOverIsAChanceForAnAdvertisementOnlyEveryThreeMinutes) {
    PlayNewest(kFreeStage, Hopeless());
    // The first game over comes too early to count; the second follows 180 seconds later and
    // raises the count to 1.
    for (const int chances : {0, 1}) {
        Wait(180.f * chances);
        SwapUntil(Popup::Continue);
        PressKey(Key::Back);
        ASSERT_TRUE(WaitForPopup(Popup::GameOver));
        EXPECT_EQ(Game().m_fulladdisplaycnt, chances);
        Tap("Replay");
        StartPlay();
    }
}

TEST_F(StagePopupsTest, AnAdvertisementCardPaysOnlyAtItsEnd) {
    m_Devices.advertising = MakeCardAdvertising();
    PlayNewest(kPaidStage, Hopeless());
    Picture("banner");
    SwapUntil(Popup::Continue);
    Tap("Continue");
    Wait(CardAdvertising::kRewardedSeconds - 1);
    Picture("advertisement");
    PressKey(Key::Back);
    // Two more seconds pass the moment at which the card would have paid, so a payment that still
    // came would show here.
    Wait(2);
    EXPECT_FALSE(Shown("AdCard"));
    EXPECT_EQ(Popups().Top(), Popup::Continue) << "the card took the back key";
    EXPECT_EQ(MovesLeft(), 0);

    // The continue still waits for its advertisement, so a card that runs to its end gives it the
    // five moves.
    m_Devices.advertising->ShowRewardedAd();
    Wait(CardAdvertising::kRewardedSeconds + 1);
    EXPECT_FALSE(Shown("AdCard"));
    EXPECT_EQ(MovesLeft(), 5);
}

TEST_F(StagePopupsTest, AnAdvertisementCardStopsTheStageBeneathItUntilItCloses) {
    m_Devices.advertising = MakeCardAdvertising();
    PlayNewest(kFreeStage, FullStage());
    const int moves = MovesLeft();
    // A move under way when the card comes stands still beneath it.
    Swap({2, 3}, {2, 4});
    Step();
    const double stopped = Time::Now();
    m_Devices.advertising->ShowRewardedAd();
    Wait(CardAdvertising::kRewardedSeconds - 1);
    EXPECT_TRUE(Shown("AdCard"));
    // The stage's clock stands still while Wait goes on, which keeps the swap from finishing under
    // the card.
    EXPECT_EQ(Time::Now(), stopped);
    EXPECT_FALSE(Match().IsAtRest());

    Wait(2);
    EXPECT_FALSE(Shown("AdCard"));
    EXPECT_GT(Time::Now(), stopped);
    Settle();
    EXPECT_EQ(MovesLeft(), moves - 1);
}

}  // namespace
}  // namespace crumbtrail
