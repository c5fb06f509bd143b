/*
 * Checks the reward box that flies over a stage and offers something in return for an
 * advertisement. OpenOffer rigs the draw and opens the offer, Accept starts the advertisement, and
 * FinishAdvertisement raises the event that hands the reward over. The tests make sure that a box
 * pays once at most, and that one declined or cut short leaves nothing behind for a later
 * advertisement or pop-up.
 */
#include "foundation/tables/TableDataManager.h"
#include "platform/draw/Label.h"
#include "platform/draw/Sprite.h"
#include "screens/stage/RewardBox.h"
#include "screens/stage/StageScreenFixture.h"

namespace crumbtrail {
namespace {

class RewardBoxTest : public StageScreenFixture {
protected:
    static RewardBox& Box() { return *Screen().m_RewardBox; }

    /// Enters a stage that is sure to bring that reward, and opens the offer.
    void OpenOffer(FreeBox reward) {
        // Only this row is given a rate, between two rows whose 9999 would stand out if one of
        // them were drawn. Table and Percentage are set before Enter, so that the stage entered
        // draws with them.
        reward.rate1 = 1;
        const FreeBox never{.kind = "icon_coin", .reward = 9999};
        TableDataManager::Instance()->m_FreeBoxlist = {never, reward, never};
        Box().Percentage = 100;
        Enter(FullStage());
        ASSERT_TRUE(WaitUntil([] { return Shown("RewardBox"); }, 121));
        Wait(10);
        Picture("box-flying");
        Tap("RewardBox");
        ASSERT_TRUE(WaitForPopup(Popup::TwoButton));
        Picture("box-offer");
    }

    void Accept() {
        Tap("OK");
        ASSERT_TRUE(WaitForPopup(-1));
    }
    void FinishAdvertisement() { m_Ads->RewardedAdCompleted.Raise(); }
};

TEST_F(RewardBoxTest, EachKindOfRewardComesOnceWhenItsAdvertisementEnds) {
    OpenOffer({.type = 2, .kind = "icon_moves", .reward = 5});
    Accept();
    EXPECT_EQ(m_Ads->rewardedShown, 1);
    EXPECT_EQ(MovesLeft(), 20);
    FinishAdvertisement();
    // The second signal must add nothing: 20 and 5 make 25, not 30.
    FinishAdvertisement();
    EXPECT_EQ(MovesLeft(), 25);

    OpenOffer({.type = 1, .kind = "booster_02", .reward = 3});
    Accept();
    FinishAdvertisement();
    EXPECT_EQ(Data().MyItemCnt, (std::vector{2, 3, 2}));
    EXPECT_EQ(Screen().List_CashItemLabel[1]->Text(), "3");
    EXPECT_TRUE(Box().ChshItemEffects[1]->IsActive());
    Wait(2.1f);
    EXPECT_FALSE(Box().ChshItemEffects[1]->IsActive());

    OpenOffer({.type = 0, .kind = "gold_pack_1", .reward = 50});
    Accept();
    FinishAdvertisement();
    ASSERT_TRUE(WaitForPopup(Popup::OneButton));
    EXPECT_TRUE(Says("+50"));
    EXPECT_EQ(Data().MyGold, 1050);
}

TEST_F(RewardBoxTest, ADeclinedBoxGivesNothingAndDoesNotComeBack) {
    OpenOffer({.type = 2, .kind = "icon_moves", .reward = 5});
    PressKey(Key::Back);
    ASSERT_TRUE(WaitForPopup(-1));
    FinishAdvertisement();
    EXPECT_EQ(m_Ads->rewardedShown, 0);
    EXPECT_EQ(MovesLeft(), 20);
    // OpenOffer expects its box within 121 seconds, so 130 without one means that none is coming.
    EXPECT_FALSE(WaitUntil([] { return Shown("RewardBox"); }, 130));
}

TEST_F(RewardBoxTest, ADeclinedOfferLeavesNothingForTheNextConfirmationToRun) {
    // The coupon's prize adds to what the confirmation's OK does. A declined box must not be in it.
    OpenOffer({.type = 1, .kind = "booster_02", .reward = 1});
    Tap("Decline");
    ASSERT_TRUE(WaitForPopup(-1));
    Match().EndGame();
    Wait(2);
    Tap("Options");
    ASSERT_TRUE(WaitForPopup(Popup::Options));
    Tap("CouponField");
    Type(m_Settings->couponCode);
    Tap("Redeem");
    ASSERT_TRUE(WaitForPopup(Popup::OneButton));
    Tap("OK");
    FinishAdvertisement();
    EXPECT_EQ(m_Ads->rewardedShown, 0);
    // The player starts with 1000 and the coupon adds 1000. The boosters stay at 2, as the
    // declined one is not handed over.
    EXPECT_EQ(Data().MyGold, 2000);
    EXPECT_EQ(Data().MyItemCnt, (std::vector{2, 2, 2}));
}

TEST_F(RewardBoxTest, AnAdvertisementThatWasCutShortLeavesTheNextOneToTheStagesFreeCoin) {
    OpenOffer({.type = 2, .kind = "icon_moves", .reward = 5});
    Accept();
    // Closed without being completed: the box gives up its claim, so the next completed
    // advertisement pays the free coin of the pause and no moves.
    m_Ads->RewardedAdClosed.Raise();
    PressKey(Key::Back);
    ASSERT_TRUE(WaitForPopup(Popup::Pause));
    Tap("FreeCoin");
    ASSERT_EQ(m_Ads->rewardedShown, 2);
    FinishAdvertisement();
    ASSERT_TRUE(WaitForPopup(Popup::DailyReward));
    EXPECT_EQ(MovesLeft(), 20);
}

TEST_F(RewardBoxTest, ATapWhileTheLastMoveIsUnderWayLeavesNoOfferOverTheClear) {
    TableDataManager::Instance()->m_FreeBoxlist = {
        {.type = 2, .kind = "icon_moves", .reward = 5, .rate1 = 1}};
    Box().Percentage = 100;
    Stage stage = FullStage();
    stage.limit_Move = 1;
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 3}};
    Enter(stage);
    ASSERT_TRUE(WaitUntil([] { return Shown("RewardBox"); }, 121));
    Wait(10);
    Swap({2, 3}, {2, 4});
    // Two steps leave the last swap under way, so the tap on the box falls between the deciding
    // move and its result.
    Step(2);
    ASSERT_FALSE(Match().IsAtRest());
    Tap("RewardBox");
    ASSERT_TRUE(WaitForPopup(Popup::Result));
    EXPECT_EQ(Popups().popup_stack.size(), 1);
}

TEST_F(RewardBoxTest, AStageThatLostTheDrawNeverSeesOne) {
    Box().Percentage = 0;
    Enter(FullStage());
    EXPECT_FALSE(WaitUntil([] { return Shown("RewardBox"); }, 130));
}

TEST_F(RewardBoxTest, EveryShippedRewardHasItsPicture) {
    // The row's kind is also the name of its sprite, so a new row needs a picture of that name.
    for (const FreeBox& row : TableDataManager::Instance()->m_FreeBoxlist)
        EXPECT_TRUE(Sprite::Exists(row.kind)) << row.kind;
}

}  // namespace
}  // namespace crumbtrail
