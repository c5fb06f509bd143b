/*
 * Plays matches beside and on top of blocking panels and checks their layers, sprites, sounds and
 * goals. MatchTopRow swaps the third and fourth pieces of RRGR, so that three red ones burst in
 * columns 0 to 2 and green is left in column 3; a panel in or under those columns is hit once. Hit
 * then strikes a single cell directly. The goal is added before Play, and panels whose colour is
 * drawn at random are given a fixed one after the start.
 */
#include <gmock/gmock.h>

#include "engine/GoalStageTest.h"
#include "engine/panels/blockers/ColoredPanel.h"
#include "pieces/ItemManager.h"
#include "pieces/collectables/KeyItem.h"
#include "platform/draw/SpriteRenderer.h"

namespace crumbtrail {
namespace {

using enum PanelType;
using Blockers = GoalStageTest;

// Each blocker starts with two layers and a goal of 2. The match takes the first layer and the
// direct hit takes the second, together with the panel itself.
TEST_F(Blockers, LoseALayerAndCountOnceForEachHit) {
    const struct {
        PanelType type;
        // The second row of the board. It is empty for the panels that lie in the top row, under
        // or around a piece of the match.
        const char* below;
        CellAt at;
        MissionType goal;
        MissionKind kind;
        const char* sound;
        const char* damaged;
    } cases[] = {
        {Bread_Block, ".", {0, 1}, MissionType::OrderN, MissionKind::Bread, "defense_destroy", "bread_1"},
        {S_Tree, ".", {0, 1}, MissionType::OrderN, MissionKind::S_Tree, "coinbox_destroy", "item_tree_1"},
        {IceCream_Block,
         ".",
         {0, 1},
         MissionType::IceCream,
         MissionKind::IceCream,
         "icecream_removed",
         "ice_cream_1"},
        {Ice_Cage, "B", {0, 1}, MissionType::OrderN, MissionKind::IceCage, "ice_crush", "ice_cage_1"},
        {Lolly_Cage, "", {0, 0}, MissionType::OrderN, MissionKind::LollyCage, "cage_destroy", "lolly_cage_1"},
        {Wafer_floor, "", {0, 0}, MissionType::Wafer, MissionKind::Wafer, "w_crush", "wafer_1"},
    };
    for (const auto& blocker : cases) {
        SCOPED_TRACE(EnumName(blocker.type));
        Stage stage = StageOf({"RRGR", blocker.below});
        AddPanel(stage, blocker.at, blocker.type, 2);
        AddGoal(stage, blocker.goal, blocker.kind, 2);
        Play(stage);
        // The count of sounds goes on from case to case, so only the difference tells.
        const int heard = Heard(blocker.sound);

        MatchTopRow();
        ASSERT_EQ(Layers(blocker.at, blocker.type), 1);
        EXPECT_EQ(Cell(blocker.at).GetPanel(blocker.type)->m_SpriteRender->m_Sprite.Name(), blocker.damaged);
        EXPECT_EQ(Heard(blocker.sound), heard + 1);
        EXPECT_EQ(GoalLeft(), 1);

        Hit(blocker.at);
        EXPECT_EQ(Cell(blocker.at).GetPanel(blocker.type), nullptr);
        EXPECT_EQ(GoalLeft(), 0);
    }
}

TEST_F(Blockers, ACrackerBreaksForItsOwnColourOrADirectHit) {
    Stage stage = StageOf({"RRGR", ".."});
    // The defence of a cracker holds its colour.
    AddPanel(stage, CellAt{0, 1}, Cracker, static_cast<int>(ColorType::RED));
    AddPanel(stage, CellAt{1, 1}, Cracker, static_cast<int>(ColorType::BLUE));
    AddGoal(stage, MissionType::OrderN, MissionKind::Cracker, 2);
    Play(stage);

    MatchTopRow();
    EXPECT_FALSE(Cell({0, 1}).GetPanel(Cracker));
    EXPECT_TRUE(Cell({1, 1}).GetPanel(Cracker));
    Hit({1, 1});
    EXPECT_EQ(GoalLeft(), 0);
}

TEST_F(Blockers, ARingTurnsOnlyAPlainPieceOfItsColourIntoALine) {
    // The same green piece is offered to the ring twice, once plain and once as a bomb.
    for (const ItemType offered : {ItemType::Normal, ItemType::Bomb}) {
        Stage stage = StageOf({"RRGR", "   ."});
        AddPanel(stage, CellAt{3, 1}, Ring, static_cast<int>(ColorType::Rnd));
        SetPiece(stage, {2, 0}, offered);
        Start(stage);
        // The ring drew a random colour at the start, and the test needs the green of the piece
        // that will fall.
        Cell({3, 1}).GetPanel<ColoredPanel>()->SetColorSprite(static_cast<int>(ColorType::GREEN));
        Settle();
        Cell({3, 0}).m_Item->SetColor(ColorType::RED);  // Set-up rerolls it if the ring first drew red.

        // Green ends up at {3, 0}, right above the ring.
        MatchTopRow();
        if (offered == ItemType::Bomb) {
            EXPECT_TRUE(Cell({3, 1}).GetPanel(Ring));
            continue;
        }
        EXPECT_FALSE(Cell({3, 1}).GetPanel(Ring));
        // Either direction may come out.
        EXPECT_THAT(KindAt({3, 1}), testing::AnyOf(ItemType::Line_X, ItemType::Line_Y));
        EXPECT_EQ(Picture({"....", "...."}), (Rows{"....", "   G"}));
    }
}

TEST_F(Blockers, ARingFedFromTwoSidesTakesOnePiece) {
    Stage stage = StageOf({"RRGR", "  B."});
    UseGravity(stage);
    // The cell can be fed from above and from the left.
    stage.DropDirs[CellIndex(3, 1)] = {DROP_DIR::U, DROP_DIR::L};
    AddPanel(stage, CellAt{3, 1}, Ring, static_cast<int>(ColorType::Rnd));
    Start(stage);
    Cell({3, 1}).GetPanel<ColoredPanel>()->SetColorSprite(static_cast<int>(ColorType::GREEN));
    Settle();
    // Makes both neighbours green, so that either would suit the ring, and restores the red that
    // the match needs.
    Cell({3, 0}).m_Item->SetColor(ColorType::RED);
    Cell({2, 1}).m_Item->SetColor(ColorType::GREEN);

    MatchTopRow();
    EXPECT_THAT(KindAt({3, 1}), testing::AnyOf(ItemType::Line_X, ItemType::Line_Y));
    EXPECT_EQ(KindAt({2, 1}), ItemType::Normal) << "the second side keeps its piece";
    EXPECT_EQ(Picture({"....", "...."}), (Rows{"....", "  GG"}));
}

TEST_F(Blockers, JamSpreadsOverAMatchAndCountsEachCellOnce) {
    Stage stage = StageOf({"RRGR"});
    AddPanel(stage, CellAt{0, 0}, Jam);
    AddGoal(stage, MissionType::Jam, MissionKind::Jam, 1);
    Play(stage);
    // Read after Play, because the start replaces the goal of 1 with a count taken from the board.
    const int before = GoalLeft();

    MatchTopRow();
    EXPECT_TRUE(Cell({1, 0}).m_IsJamBoard && Cell({2, 0}).m_IsJamBoard);
    // The match covers three cells and {0, 0} had jam already, so two are new.
    EXPECT_EQ(GoalLeft(), before - 2);
}

TEST_F(Blockers, ATreeLeavesWhatItsTableDrawsOrAPlainPiece) {
    constexpr int kRainbowColumn = 5;
    S_TreeData nothing, rainbows;
    // The only weight in the table, so the draw has a single outcome.
    rainbows.List_Prob[0][kRainbowColumn] = 3;
    // The totals are summed up from the weights, so this follows the last change to them.
    nothing.InitTotal();
    rainbows.InitTotal();
    const std::pair<std::optional<S_TreeData>, ItemType> cases[] = {
        {rainbows, ItemType::Rainbow}, {nothing, ItemType::Normal}, {std::nullopt, ItemType::Normal}};
    for (const auto& [table, fruit] : cases) {
        Stage stage = StageOf({"RRGR", "."});
        AddPanel(stage, CellAt{0, 1}, S_Tree, 1);
        Play(stage);
        // Put in place after Play, since starting a stage can load a table of its own.
        ItemManager::Instance->m_S_TreeData = table;
        MatchTopRow();
        ASSERT_EQ(KindAt({0, 1}), fruit);
        EXPECT_EQ(Cell({0, 1}).m_Item->m_Color == ColorType::None, fruit == ItemType::Rainbow);
    }
}

// The bottles have 1 and 3 layers, which makes a goal of 4.
TEST_F(Blockers, EveryKeyOpensALayerOfEveryBottleAndSpareKeysTurnPlain) {
    Stage stage = StageOf({"RRGR", "Y", "B", "G"});
    for (const CellAt key : {CellAt{0, 0}, {1, 0}, {2, 0}, {0, 3}}) SetPiece(stage, key, ItemType::Key);
    AddPanel(stage, CellAt{0, 1}, Bottle_Cage, 1);
    AddPanel(stage, CellAt{0, 2}, Bottle_Cage, 3);
    AddGoal(stage, MissionType::OrderN, MissionKind::Bottle, 4);
    Play(stage);

    // A bottle does not give way to a hit, only to keys.
    Hit({0, 2});
    EXPECT_EQ(Layers({0, 2}, Bottle_Cage), 3);
    // The keys at {0, 0} and {1, 0} burst, and each opens a layer of both bottles: the first goes,
    // and the other drops from 3 to 1. The third key was swapped to {3, 0} and is left over.
    MatchTopRow();
    EXPECT_FALSE(Cell({0, 1}).GetPanel(Bottle_Cage));
    EXPECT_EQ(Layers({0, 2}, Bottle_Cage), 1);
    EXPECT_EQ(*KeyItem::m_Count, 2);

    // The third key opens the last layer. No bottle is left for the fourth, which turns into a
    // plain piece of the same green.
    Hit({3, 0});
    EXPECT_EQ(GoalLeft(), 0);
    EXPECT_EQ(*KeyItem::m_Count, 0);
    EXPECT_EQ(KindAt({0, 3}), ItemType::Normal);
    EXPECT_EQ(Cell({0, 3}).m_Item->m_Color, ColorType::GREEN);
}

TEST_F(Blockers, AKeyThatIsBurstingWhenTheLastCageOpensStillGoes) {
    Stage stage = StageOf({"Y.B.G"});
    for (const CellAt key : {CellAt{0, 0}, {2, 0}}) SetPiece(stage, key, ItemType::Key);
    AddPanel(stage, CellAt{4, 0}, Bottle_Cage, 1);
    Play(stage);

    Cell({0, 0}).Brust(false, 0, true, false, ItemType::None);
    // Long enough for the first key to be on its way but not yet at the cage.
    Wait(0.6f);
    // Its burst is under way when the first key reaches the cage.
    Hit({2, 0});
    EXPECT_FALSE(Cell({4, 0}).GetPanel(Bottle_Cage));
    // The second key is not turned back into a plain piece halfway through its burst.
    EXPECT_EQ(KindAt({2, 0}), ItemType::None);
    EXPECT_EQ(*KeyItem::m_Count, 0);
}

}  // namespace
}  // namespace crumbtrail
