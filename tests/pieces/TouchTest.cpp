/*
 * Sends presses, moves and releases of the pointer to the board and checks when a drag becomes a
 * swap. The moves left, the swap sound and the picture of the board show whether a swap took
 * place. Every test starts on the same small board, and some play it again to leave an old press
 * behind. The last test puts its own screen in place to catch the taps meant for boosters.
 */
#include "engine/StageTest.h"

namespace crumbtrail {
namespace {

/// Dragging the piece at 2,0 down makes a line.
const Rows kBoard{"GBRY", "RRYB"};

class Touch : public StageTest {
protected:
    Touch() { Play(StageOf(kBoard)); }
};

TEST_F(Touch, APressWaitsForANeighbourAndSwapsOnce) {
    Press(PointAt({2, 0}));
    MovePointer(PointAt({2, 0}) + Vec2{0, 200});
    MovePointer(PointAt({5, 4}) + Vec2{0, 500});
    MovePointer(PointAt({5, 1}));
    MovePointer(PointAt({3, 1}));
    EXPECT_TRUE(Match().IsAtRest()) << "a diagonal piece is no neighbour";

    MovePointer(PointAt({2, 1}));
    Settle();
    // The pointer is still down and reaches another neighbour, but this press has already made its
    // swap.
    MovePointer(PointAt({3, 1}));
    EXPECT_TRUE(Match().IsAtRest());
    EXPECT_EQ(MovesLeft(), 19);
    // The swap makes RRR in the lower row; it bursts, and G, B and Y fall into its place.
    EXPECT_EQ(Picture(kBoard), (Rows{"...Y", "GBYB"}));
}

TEST_F(Touch, ASwapInFlightTakesNoSecondDrag) {
    // G and B make no line, so the swap is undone: one sound, and no move spent.
    Drag({0, 0}, {1, 0});
    while (!Match().IsAtRest()) {
        const int swaps = m_Audio->Count("blockchange");
        Press(PointAt({2, 0}));
        const bool pressedInFlight = !Match().IsAtRest();
        // The board may come to rest during the press itself, and a drag would then be allowed, so
        // it is left out.
        if (pressedInFlight) MovePointer(PointAt({2, 1}));
        Release(PointAt({2, 1}));
        ASSERT_EQ(m_Audio->Count("blockchange"), swaps);
    }
    EXPECT_EQ(m_Audio->Count("blockchange"), 1);
    EXPECT_EQ(Picture(kBoard), kBoard);
    EXPECT_EQ(MovesLeft(), 20);
}

TEST_F(Touch, APressDoesNotOutliveItsReleaseOrItsStage) {
    Press(PointAt({0, 0}));
    Cell({3, 0}).Brust(false, 0, false, false, ItemType::None);
    ASSERT_TRUE(WaitUntil([] { return !Match().IsAtRest(); }));
    Release(PointAt({0, 0}));
    Settle();
    Move({2, 0}, {2, 1});
    EXPECT_EQ(MovesLeft(), 19) << "released while the board was moving";

    Play(StageOf(kBoard));
    Press(PointAt({0, 0}));
    Cell({0, 0}).Brust(false, 0, false, false, ItemType::None);
    Wait(1);
    Release(PointAt({0, 0}));
    Move({2, 0}, {2, 1});
    EXPECT_EQ(MovesLeft(), 19) << "the pressed piece burst before the release";

    Press(PointAt({3, 0}));
    Play(StageOf(kBoard));
    // Without a press these moves do nothing; a press kept from the old stage would swap 3,0 with
    // 2,0.
    MovePointer(PointAt({2, 0}));
    MovePointer(PointAt({2, 1}));
    EXPECT_TRUE(Match().IsAtRest());
    Release(PointAt({2, 1}));
    Move({2, 0}, {2, 1});
    EXPECT_EQ(MovesLeft(), 19) << "pressed in the stage before";
}

TEST_F(Touch, ABoosterIsHandedTheCellOfAPieceOrAPanel) {
    struct Boosters : StageView {
        void CashItemUse(Board& board) override { cells.push_back(board.Index()); }
        std::vector<int> cells;
    } screen;
    StageView* const noScreen = std::exchange(Match().m_UIMgr, &screen);
    Play(StageOf({"R#. "}));
    Match().m_TouchState = TouchState::CashItemUse;
    // The fourth cell is a hole, so only the first three may be reported.
    for (int x = 0; x < 4; ++x) Click(PointAt({x, 0}));
    EXPECT_EQ(screen.cells, (std::vector{0, 1, 2}));
    // `screen` is local, so the match must not keep pointing at it after the test.
    Match().m_UIMgr = noScreen;
}

}  // namespace
}  // namespace crumbtrail
