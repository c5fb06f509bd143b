/*
 * Follows the JellyMon piece through its life: it eats matches next to it, becomes full, is
 * tapped, jumps to a second tapped cell and starts again from zero. Most tests skip the eating by
 * setting the count with CopyJellyMon, then tap home and target and let the board settle. The
 * stages are drawn so that walls or a lack of neighbours decide what may fall, which makes the
 * landing cell predictable. The remaining cases disturb the jump or the count with a food, a hint,
 * a restart, a belt or a warp.
 */
#include "engine/GoalStageTest.h"
#include "pieces/collectables/JellyMon.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace crumbtrail {
namespace {

class JellyMonster : public GoalStageTest {
protected:
    static constexpr CellAt kHome{0, 0}, kTarget{1, 4};

    static JellyMon& MonsterAt(CellAt at) { return dynamic_cast<JellyMon&>(*Cell(at).m_Item); }

    /// A monster at home, and a 3 x 3 patch around the target with walls that keep things in place.
    static Stage MonsterStage() {
        // The monster replaces the R at 0,0, so the top row still has a red match to make. The
        // target is the G in the middle of the patch in rows 3 to 5.
        Stage stage = StageOf({"RRGR", "####", "", "YBY", "BGB", "YBY"});
        SetPiece(stage, kHome, ItemType::JellyMon);
        return stage;
    }
    void PlayWithFullMonster(const Stage& stage) {
        Play(stage);
        // The count belongs to the piece on the board, so it can be set only after Play has made
        // that piece.
        MonsterAt(kHome).CopyJellyMon(JellyMon::MaxEatCnt);
    }
    void Tap(CellAt at) { Click(PointAt(at)); }
};

TEST_F(JellyMonster, EatsItsMatchesAndIsFullAtEleven) {
    // The match feeds it two pieces: 8 becomes 10, one short of full, and 9 becomes 11.
    for (const int eaten : {8, 9}) {
        Play(MonsterStage());
        MonsterAt(kHome).CopyJellyMon(eaten);
        MatchTopRow();
        const bool full = eaten == 9;
        EXPECT_EQ(MonsterAt(kHome).m_EatCnt, eaten + 2);
        EXPECT_EQ(MonsterAt(kHome).m_SpriteRender->m_Sprite.Name(),
                  full ? "jelly_mon_red_full" : "jelly_mon_red");
        // On a full monster the first tap waits for a target and the second takes that back. On
        // one that is not full, neither tap may change the touch state.
        Tap(kHome);
        EXPECT_EQ(Match().m_TouchState == TouchState::JellyMonDrop, full);
        Tap(kHome);
        EXPECT_EQ(Match().m_TouchState, TouchState::Switching);
    }
}

TEST_F(JellyMonster, JumpsSmashesAndStartsAgainWithoutAMove) {
    Stage stage = MonsterStage();
    // The jam under the monster has to travel with it, which the check of the target's jam below
    // shows.
    AddPanel(stage, kHome, PanelType::Jam);
    PlayWithFullMonster(stage);
    Tap(kHome);
    Tap(kTarget);
    EXPECT_FALSE(Match().IsAtRest());
    // Making another monster during the jump clears the selection.
    Cell({3, 0}).GenItem(ItemType::JellyMon, ColorType::BLUE);
    Settle();

    EXPECT_EQ(KindAt(kHome), ItemType::None);
    // The monster lands at 1,4, and the smash has emptied 1,5 below it, so it drops one row.
    ASSERT_EQ(KindAt({1, 5}), ItemType::JellyMon) << "it falls into the crater";
    EXPECT_EQ(MonsterAt({1, 5}).m_EatCnt, 0);
    EXPECT_EQ(CountOf(ItemType::Normal), 6);
    EXPECT_TRUE(Cell(kTarget).m_IsJamBoard);
    EXPECT_EQ(MovesLeft(), 20);
}

TEST_F(JellyMonster, ThreeOfThemDoNotRemakeASpecialPieceForEver) {
    Stage stage = StageOf({"RRGR", "  R"});
    // With the red piece moved up from 2,1, the top row is four reds, three of them monsters that
    // stay. The moved piece is the only one that can go, and its cell must end up empty.
    for (const int x : {0, 1, 3}) SetPiece(stage, {x, 0}, ItemType::JellyMon);
    Play(stage);
    Move({2, 1}, {2, 0});
    EXPECT_EQ(KindAt({2, 0}), ItemType::None);
    EXPECT_EQ(CountOf(ItemType::JellyMon), 3);
}

TEST_F(JellyMonster, EatsALineThatFormedBesideItWhileAButterflyFlewToIt) {
    // The monster's cell is the one without jam, so the butterfly from the jam flies there. While it is on
    // its way, and the cell is held for its landing, two oranges fall in on either side of the monster.
    constexpr CellAt kMonster{1, 1}, kButterfly{4, 1};
    Stage stage = StageOf({"O.O", "YOY.P"});
    SetPiece(stage, kMonster, ItemType::JellyMon);
    SetPiece(stage, kButterfly, ItemType::Butterfly, ColorType::BLUE);
    AddGoal(stage, MissionType::Jam, MissionKind::Jam, 50);
    for (int cell = 0; cell < kCellCount; ++cell) {
        const bool hole = stage.panels[cell].listinfo.front().paneltype == PanelType::Default_Empty;
        if (cell != CellIndex(kMonster.x, kMonster.y) && !hole) AddPanel(stage, cell, PanelType::Jam);
    }
    Play(stage);
    // The butterfly takes off, and the two yellows beside the monster go, so that the oranges
    // above them drop one row to 0,1 and 2,1.
    for (const CellAt at : {kButterfly, CellAt{0, 1}, CellAt{2, 1}})
        Cell(at).Brust(false, 0, true, false, ItemType::None);
    // These bursts belong to no move, so the step is set by hand for the board to carry on from
    // them.
    Match().SetStep(StepType::Matching);
    Wait(0.5f);
    EXPECT_TRUE(Cell(kMonster).m_ItemBrusting) << "the butterfly is still on its way";
    // The line of three is complete but still uneaten, because the monster's cell is held. Once
    // the butterfly has landed, both oranges must be gone and the count must be 2.
    EXPECT_EQ(Picture({"...", "OOO"}), (Rows{"...", "OOO"}));
    Settle();

    EXPECT_EQ(Picture({"...", "OOO"}), (Rows{"...", ".O."}));
    EXPECT_EQ(MonsterAt(kMonster).m_EatCnt, 2);
}

TEST_F(JellyMonster, StaysHomeWhenItJumpsOntoAFoodOrAFoodComesIntoItsLandingCell) {
    for (const bool foodFirst : {true, false}) {
        SCOPED_TRACE(foodFirst ? "a food at the target" : "a food arriving in mid-jump");
        Stage stage = MonsterStage();
        if (foodFirst) SetPiece(stage, kTarget, ItemType::Misson_Food2, ColorType::None);
        PlayWithFullMonster(stage);
        Tap(kHome);
        Tap(kTarget);
        EXPECT_TRUE(*JellyMon::JellyMon_Fly);
        Wait(0.5f);
        // Half a second in, the monster is still in the air, so the food takes a cell that was
        // free when it was chosen.
        if (!foodFirst) Cell(kTarget).GenItem(ItemType::Misson_Food2, ColorType::None);
        Settle();
        EXPECT_EQ(CountOf(ItemType::Misson_Food2), 1);
        ASSERT_EQ(KindAt(kHome), ItemType::JellyMon);
        // The jump costs the monster all it has eaten, even though it ends up where it began.
        EXPECT_EQ(MonsterAt(kHome).m_EatCnt, 0);
        EXPECT_EQ(Match().m_TouchState, TouchState::Switching);
    }
}

TEST_F(JellyMonster, TheNewMonsterMatchesWithWhatStillStandsBesideIt) {
    // Nothing falls here. Beside the landing cell a red monster, which the smash cannot break, and a red
    // piece beyond its reach; the new monster, which can only be red, makes three with them.
    constexpr CellAt kFar{0, 0}, kLanding{2, 6}, kRed{0, 6};
    struct Case {
        const char* name;
        CellAt home, target;
    };
    for (const auto& [name, home, target] :
         {Case{"landing beside them", kFar, kLanding}, Case{"staying home beside them", kLanding, kFar}}) {
        SCOPED_TRACE(name);
        // The wall at 0,1 and those in row 7 hold every piece up. In row 6 stand a red at 0,6, a
        // red monster at 1,6 and the landing cell at 2,6.
        Stage stage = StageOf({"G", "#", "", "", "", "", "RRGB", "####"});
        SetPiece(stage, {1, 6}, ItemType::JellyMon);
        SetPiece(stage, home, ItemType::JellyMon);
        // A food at the far cell turns the jump back, so in the second case the new monster
        // appears at 2,6 too, this time as its home.
        if (target == kFar) SetPiece(stage, target, ItemType::Misson_Food2, ColorType::None);
        Play(stage);
        // With red as the only colour to appear, the new monster always completes the line,
        // whatever the seed.
        Match().m_AppearColor = {ColorType::RED};
        MonsterAt(home).CopyJellyMon(JellyMon::MaxEatCnt);
        Tap(home);
        Tap(target);
        Settle();
        ASSERT_EQ(KindAt(kLanding), ItemType::JellyMon);
        EXPECT_EQ(MonsterAt(kLanding).m_Color, ColorType::RED);
        EXPECT_EQ(KindAt(kRed), ItemType::None) << "the line was left standing";
    }
}

TEST_F(JellyMonster, AHintThatPulsesThroughAJumpEndsWithTheTurn) {
    // The only move is the top row's, with the monster in it; the monster lands where nothing falls, so
    // the new one may well be the same object, handed out again by the pool.
    constexpr CellAt kLanding{1, 6};
    Stage stage = StageOf({"RRGR", "####", "", "", "", "", "YGB", "###", ""});
    SetPiece(stage, kHome, ItemType::JellyMon);
    PlayWithFullMonster(stage);
    // Long enough without a touch for the hint to start; it pulses the two reds that would join
    // the monster.
    Wait(6);
    const auto pulsing = [](CellAt at) { return IsTweening(Cell(at).m_Item->Object()); };
    ASSERT_TRUE(pulsing({1, 0}) && pulsing({3, 0}));
    Tap(kHome);
    Tap(kLanding);
    Wait(0.5f);
    EXPECT_TRUE(pulsing({1, 0})) << "the hint stays until the turn moves on";
    Settle();

    ASSERT_EQ(KindAt(kLanding), ItemType::JellyMon);
    // Looks at every piece, since a pulse left on a pooled object would show up wherever that
    // object is used next.
    for (const Board* cell : Match().m_ListBoard) {
        if (!cell->m_Item) continue;
        SCOPED_TRACE(testing::Message() << cell->X << ", " << cell->Y);
        EXPECT_FALSE(IsTweening(cell->m_Item->Object()));
        EXPECT_EQ(cell->m_Item->Object().LocalScale(), Vec2(1));
    }
}

TEST_F(JellyMonster, ARestartInMidJumpLeavesNothingBehind) {
    PlayWithFullMonster(MonsterStage());
    Tap(kHome);
    Tap(kTarget);
    Wait(0.5f);
    PlayWithFullMonster(MonsterStage());
    // Gives the jump of the first stage time to land, had it outlived the restart; the target must
    // still hold its normal piece.
    Wait(1);
    EXPECT_EQ(KindAt(kTarget), ItemType::Normal);
    Tap(kHome);
    Tap(kTarget);
    EXPECT_TRUE(*JellyMon::JellyMon_Fly);
}

TEST_F(JellyMonster, KeepsWhatItHasEatenOnABeltAndThroughAWarp) {
    Stage stage = RoomyStageOf({"GR", "", "    Y"});
    SetPiece(stage, {1, 0}, ItemType::JellyMon);
    // The belt covers two cells, and one turn carries the monster from 1,0 to 0,0, which is also
    // where the warp begins.
    for (const auto& [x, type] : {std::pair{0, ConveyerBeltType::Start}, {1, ConveyerBeltType::End}}) {
        AddPanel(stage, CellAt{x, 0}, PanelType::ConveyerBelt)
            .SetBeltInfo({type, ConveyerBeltDir::Left, ConveyerBeltDir::Right, 0});
    }
    AddPanel(stage, CellAt{0, 0}, PanelType::Warp_In, -1, 1);
    AddPanel(stage, CellAt{4, 2}, PanelType::Warp_Out, -1, 1);
    Play(stage);
    MonsterAt({1, 0}).CopyJellyMon(7);
    SpareMove();
    EXPECT_EQ(MonsterAt({0, 0}).m_EatCnt, 7);
    // Emptying the warp's exit makes room there, so the monster comes through from 0,0 with its
    // count of 7.
    Hit({4, 2});
    EXPECT_EQ(MonsterAt({4, 2}).m_EatCnt, 7);
}

}  // namespace
}  // namespace crumbtrail
