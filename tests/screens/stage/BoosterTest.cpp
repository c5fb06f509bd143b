/*
 * Aims and spends the three boosters on the stage screen, and checks when they may be chosen, what
 * they burst and how they are sold. A test enters a board, taps a booster's button to select it
 * and clicks a cell to spend it. Counts are read in two ways: Data() is the running game's, while
 * Owned() loads a fresh copy from the store, so a booster whose loss was not saved at once would
 * show up.
 */
#include <fmt/core.h>

#include "foundation/tables/TableDataManager.h"
#include "pieces/collectables/JellyMon.h"
#include "platform/draw/Label.h"
#include "screens/stage/StageScreenFixture.h"

namespace crumbtrail {
namespace {

class BoosterTest : public StageScreenFixture {
protected:
    // The selected button is drawn in front of the screen's block and the others are not, so the
    // depth alone tells whether a button is selected.
    static bool IsLifted(std::string_view button) {
        return Shown(button)->GetInChildren<Graphic>()->m_Depth > UI_ThreeMatch::kBlockDepth;
    }
    static int Pieces() { return std::ranges::count_if(Match().m_ListBoard, &Board::IsItemExist); }
    /// As the store has them.
    static int Owned(int booster) {
        GameData stored;
        stored.LoadData_PlayerPrefs();
        return stored.MyItemCnt[booster];
    }
};

TEST_F(BoosterTest, EachBurstsItsCellsAndCostsOneBoosterButNoMove) {
    // Nothing falls in, and nothing that falls makes a match. Three of the ten pieces are red.
    const Stage stage = StageOf({"RGBR",  //
                                 "YROY",  //
                                 " B G"});
    // The tapped cell (1, 1) holds a red piece: the hammer takes that one alone, and the lightning
    // all three reds.
    const int bursts[kBoosterCount] = {1, 6, 3};
    for (int booster = 0; booster < kBoosterCount; ++booster) {
        SCOPED_TRACE(booster);
        Enter(stage);
        const int pieces = Pieces();
        Tap(UI_ThreeMatch::kBoosterButtons[booster]);
        Click(PointAt({1, 1}));
        // The booster is paid for at the tap, before it strikes: of two, one is left.
        EXPECT_EQ(Owned(booster), 1);
        EXPECT_FALSE(Screen().UI_Block->IsActive());

        // Until it strikes, the board takes neither a swap nor a pause.
        Swap({7, 8}, {8, 8});
        Tap("Pause");
        EXPECT_EQ(Popups().Top(), -1);
        for (int frame = 0; frame < 4; ++frame) {
            Picture(fmt::format("booster-{}-{}", booster, frame));
            Wait(0.145f);
        }
        Settle();
        EXPECT_EQ(pieces - Pieces(), bursts[booster]);
        EXPECT_EQ(MovesLeft(), stage.limit_Move);
        EXPECT_EQ(Screen().List_CashItemLabel[booster]->Text(), "1");
    }
}

TEST_F(BoosterTest, TheSelectionMovesBetweenButtonsAndShieldsThePause) {
    Enter(FullStage());
    Tap("C_Item1");
    Tap("C_Item2");
    EXPECT_EQ(Screen().SelectCashItem, CashItem::Bomb);
    EXPECT_FALSE(IsLifted("C_Item1"));
    EXPECT_TRUE(IsLifted("C_Item2"));
    Wait(0.3f);
    Picture("booster-selected");
    Tap("Pause");
    EXPECT_EQ(Popups().Top(), -1);

    // A second tap on the selected button cancels it without spending anything, so the counts stay
    // at 2.
    Tap("C_Item2");
    EXPECT_FALSE(IsLifted("C_Item2"));
    EXPECT_EQ(Match().m_TouchState, TouchState::Switching);
    EXPECT_EQ(Data().MyItemCnt, (std::vector{2, 2, 2}));
}

TEST_F(BoosterTest, ASelectionDoesNotSurviveLeavingTheStage) {
    Enter(FullStage());
    Tap("C_Item1");
    Match().EndGame();
    Enter(FullStage());
    EXPECT_FALSE(IsLifted("C_Item1"));
    // A selection left over from the last stage would make this tap cancel instead of choose.
    Tap("C_Item1");
    EXPECT_EQ(Screen().SelectCashItem, CashItem::Hammer);
}

TEST_F(BoosterTest, TheLightningIsNotSpentOnAPieceWithoutColour) {
    Stage stage = FullStage();
    SetPiece(stage, {0, 0}, ItemType::Rainbow, ColorType::None);
    Enter(stage);
    Tap("C_Item3");
    // The lightning needs a colour to look for and the rainbow has none, so the click spends
    // nothing and the selection stays.
    Click(PointAt({0, 0}));
    EXPECT_EQ(Screen().SelectCashItem, CashItem::Lightning);
    EXPECT_EQ(Owned(2), 2);
}

TEST_F(BoosterTest, OneSpentOnAFullJellyMonsterDoesNotSelectIt) {
    // The tap aims the booster and nothing else: no block or hint of the monster through the booster's turn,
    // and no jump on the tap after it.
    constexpr CellAt kMonster{4, 4};
    Stage stage = FullStage();
    SetPiece(stage, kMonster, ItemType::JellyMon);
    for (int booster = 0; booster < kBoosterCount; ++booster) {
        SCOPED_TRACE(booster);
        Enter(stage);
        // CopyJellyMon makes the monster full at once, with no need to feed it. The cast is to a
        // reference, so a cell that holds something else throws instead of yielding null.
        dynamic_cast<JellyMon&>(*Match().GetBoard(kMonster.x, kMonster.y)->m_Item)
            .CopyJellyMon(JellyMon::MaxEatCnt);
        Tap(UI_ThreeMatch::kBoosterButtons[booster]);
        Click(PointAt(kMonster));
        EXPECT_EQ(Owned(booster), 1);
        Settle();
        EXPECT_EQ(JellyMon::m_BrustJellyMon.Get(), nullptr);
        EXPECT_EQ(Match().m_TouchState, TouchState::Switching);
        EXPECT_FALSE(Screen().UI_JellyMonText->IsActive());
        EXPECT_FALSE(Screen().UI_Block->IsActive());
        Click(PointAt({0, 0}));
        EXPECT_FALSE(*JellyMon::JellyMon_Fly);
    }
}

TEST_F(BoosterTest, ASelectedJellyMonsterKeepsTheTouchFromTheBoosters) {
    // A booster that took over would leave the monster's hint up with nothing waiting for its target.
    constexpr CellAt kMonster{4, 4}, kTarget{1, 1};
    Stage stage = FullStage();
    SetPiece(stage, kMonster, ItemType::JellyMon);
    Enter(stage);
    dynamic_cast<JellyMon&>(*Match().GetBoard(kMonster.x, kMonster.y)->m_Item)
        .CopyJellyMon(JellyMon::MaxEatCnt);
    // The hint belongs to the monster's aiming alone, while the block is up in every touch state
    // but Switching. Both are compared with the current state, so the same check serves before and
    // after the jump.
    const auto expectHintOnlyWhileAiming = [] {
        EXPECT_EQ(Screen().UI_JellyMonText->IsActive(), Match().m_TouchState == TouchState::JellyMonDrop);
        EXPECT_EQ(Screen().UI_Block->IsActive(), Match().m_TouchState != TouchState::Switching);
    };
    Click(PointAt(kMonster));
    ASSERT_EQ(Match().m_TouchState, TouchState::JellyMonDrop);
    for (const std::string_view button : UI_ThreeMatch::kBoosterButtons) {
        SCOPED_TRACE(button);
        Tap(button);
        EXPECT_EQ(Screen().SelectCashItem, CashItem::None);
        expectHintOnlyWhileAiming();
    }

    // The tap on the target still makes the monster jump, which shows that none of the button taps
    // took the aim away.
    Click(PointAt(kTarget));
    EXPECT_TRUE(*JellyMon::JellyMon_Fly);
    Settle();
    expectHintOnlyWhileAiming();
    EXPECT_EQ(Match().m_TouchState, TouchState::Switching);
    EXPECT_EQ(Data().MyItemCnt, (std::vector{2, 2, 2}));
}

TEST_F(BoosterTest, OneCanBeChosenWhileASwapSlidesBackAndIsThenReady) {
    Enter(FullStage());
    Swap({0, 0}, {1, 0});
    ASSERT_EQ(Match().m_StepType, StepType::Wait);
    // The step is already Wait while the pieces are still moving, so the step alone does not tell
    // that the board is at rest.
    ASSERT_FALSE(Match().IsAtRest()) << "the swap is still on its way";
    Tap("C_Item1");
    EXPECT_EQ(Screen().SelectCashItem, CashItem::Hammer);
    Settle();
    EXPECT_EQ(MovesLeft(), FullStage().limit_Move);
    EXPECT_TRUE(IsLifted("C_Item1"));
    Click(PointAt({4, 4}));
    EXPECT_EQ(Owned(0), 1);
    EXPECT_EQ(Match().m_TouchState, TouchState::Switching);
}

TEST_F(BoosterTest, ABoosterIsLockedBeforeItsStageAndShinesThereUntilFirstSelected) {
    const int bombStage = Screen().List_CashItemUnLock[1];
    // Only the booster that opens at this very stage shines: the hammer does not, though it has
    // never been selected, and the lightning is still locked.
    Enter(FullStage(), bombStage);
    EXPECT_FALSE(Screen().List_CashItemUnLockEffect[0]->IsActive());
    EXPECT_TRUE(Screen().List_CashItemUnLockEffect[1]->IsActive());
    Picture("booster-unlock");
    Tap("C_Item3");
    EXPECT_EQ(Screen().SelectCashItem, CashItem::None);

    Tap("C_Item2");
    EXPECT_TRUE(Data().ItemTutorial2 && !Data().ItemTutorial1);
    Enter(FullStage(), bombStage);
    EXPECT_FALSE(Screen().List_CashItemUnLockEffect[1]->IsActive());
}

TEST_F(BoosterTest, OneThatHasRunOutIsSoldInFoursOnceAndOnlyForEnoughGold) {
    const int price = TableDataManager::Instance()->m_buyprice[BuyPrice::kFirstBoosterRow + 1].buyprice;
    Data().SetBoosters(1, 0);
    // The gold is exactly one pack's price. The second tap on Buy must neither add another four
    // nor take gold, so the purse ends at 0.
    Data().Set(&GameData::MyGold, price);
    Enter(FullStage());
    EXPECT_TRUE(Screen().List_CashItemPlus[1]->IsActive());
    Tap("C_Item2");
    ASSERT_TRUE(WaitForPopup(Popup::BoosterBuy));
    ExpectTextsFit();
    Picture("booster-buy");
    Tap("Buy");
    Tap("Buy");
    ASSERT_TRUE(WaitForPopup(-1));
    EXPECT_EQ(Owned(1), 4);
    EXPECT_EQ(Data().MyGold, 0);
    EXPECT_EQ(Screen().SelectCashItem, CashItem::None);
    EXPECT_FALSE(Screen().List_CashItemPlus[1]->IsActive());

    // With the purse empty, Buy opens the shop on top of the offer, which stays open beneath it.
    Data().SetBoosters(1, 0);
    Tap("C_Item2");
    ASSERT_TRUE(WaitForPopup(Popup::BoosterBuy));
    Tap("Buy");
    EXPECT_EQ(Popups().popup_stack, (std::vector<int>{Popup::BoosterBuy, Popup::Shop}));
    EXPECT_EQ(Owned(1), 0);
    EXPECT_FALSE(m_Ads->bannerShown);
}

}  // namespace
}  // namespace crumbtrail
