/*
 * Tests panels that cover several cells but act as one: the cake, the jewel tree and the stele. A
 * body lies under or beside the top row, so that MatchTopRow strikes two of its cells at once, and
 * Hit then takes the others one by one. Bread in a far corner tells whether a blast crossed the
 * board, as it loses a layer for each.
 */
#include "engine/GoalStageTest.h"
#include "engine/panels/bodies/CakePanel.h"
#include "engine/panels/bodies/JewelTreePanel.h"

namespace crumbtrail {
namespace {

using enum PanelType;
using Bodies = GoalStageTest;

// Top left, top right, bottom left, bottom right. AddBody depends on this order.
constexpr CellAt kQuarters[] = {{0, 1}, {1, 1}, {0, 2}, {1, 2}};

// The four quarters have consecutive PanelType values, so `first` has to be the A part of the
// body.
void AddBody(Stage& stage, PanelType first, std::array<int, 4> defences) {
    for (int part = 0; part < 4; ++part) {
        AddPanel(stage, kQuarters[part], static_cast<PanelType>(static_cast<int>(first) + part),
                 defences[part]);
    }
}

TEST_F(Bodies, ACakeExplodesOnceWhateverItsDefence) {
    const struct {
        std::array<int, 4> defences;
        int bites;
    } cases[] = {{{3, 3, 3, 3}, 8}, {{1, 4, 4, 3}, 8}, {{2, 2, 1, 1}, 4}, {{9, 9, 9, 9}, 8}};
    for (const auto& cake : cases) {
        SCOPED_TRACE(testing::PrintToString(cake.defences));
        Stage stage = StageOf({"RRGR", "..", "..", "", "    ."});
        AddBody(stage, Cake_A, cake.defences);
        AddPanel(stage, CellAt{4, 4}, Bread_Block, 5);
        Play(stage);
        // The quarters share this counter: the match bites two different ones, and the first
        // quarter shows 2.
        const CakePanel& body = *Cell(kQuarters[0]).GetPanel<CakePanel>();

        MatchTopRow();
        EXPECT_EQ(body.CakeBrustCnt, 2);
        // Goes round the quarters, starting with the two that the match did not reach, and stops
        // one bite short of the end. The limit on turns ends the loop if the bites stop counting.
        for (int turn = 2; body.CakeBrustCnt < cake.bites - 1 && turn < 40; ++turn) Hit(kQuarters[turn % 4]);
        EXPECT_EQ(Layers({4, 4}, Bread_Block), 5);

        // Whatever can still be bitten is, all at once.
        for (const CellAt quarter : kQuarters) Cell(quarter).PanelBrust(nullptr);
        Hit(kQuarters[0]);
        // The last bites fall together, yet the bread loses a single layer, from 5 to 4.
        EXPECT_EQ(Layers({4, 4}, Bread_Block), 4);
        EXPECT_FALSE(*CakePanel::IsCakeAbility);
        for (const CellAt quarter : kQuarters) {
            EXPECT_TRUE(Cell(quarter).m_ListPanel.empty() && !Cell(quarter).m_IsCakeBoard);
        }
    }
}

// Each quarter goes with its only bite, so no cake is left to blow up.
TEST_F(Bodies, ACakeEatenUpQuarterByQuarterLeavesWithoutABlast) {
    Stage stage = StageOf({"RRGR", "..", "..", "", "    ."});
    AddBody(stage, Cake_A, {1, 1, 1, 1});
    AddPanel(stage, CellAt{4, 4}, Bread_Block, 5);
    Play(stage);

    // Bites the upper two quarters, and the hits take the lower two.
    MatchTopRow();
    Hit(kQuarters[2]);
    Hit(kQuarters[3]);
    for (const CellAt quarter : kQuarters) EXPECT_TRUE(Cell(quarter).m_ListPanel.empty());
    EXPECT_EQ(Layers({4, 4}, Bread_Block), 5);
    EXPECT_EQ(Heard("bigJewel_destroy2"), 0);
    EXPECT_TRUE(m_Errors.empty());
}

TEST_F(Bodies, TheFourthJewelChangesAsManyPlainPiecesAsThereAre) {
    Stage stage = StageOf({"RRGR", "..", "..", "", "", "", "", "", "     PPOP"});
    // The purple pieces in the corner become keys, which are not plain. Only the orange one there
    // and the green one left by the match can be changed.
    for (const int x : {5, 6, 8}) SetPiece(stage, {x, 8}, ItemType::Key);
    AddBody(stage, JewelTree_A, {1, 1, 1, 1});
    // The tree has more items to give than there are plain pieces to take them.
    stage.JewelTreeItem.fill(ItemType::Rainbow);
    Play(stage);
    const JewelTreePanel& tree = *Cell(kQuarters[3]).GetPanel<JewelTreePanel>();

    MatchTopRow();
    EXPECT_EQ(tree.JewelCnt, 1) << "two of its cells were hit during one growth";
    // These bring the second and third jewels, which change nothing yet.
    Hit(kQuarters[2]);
    Hit(kQuarters[3]);
    EXPECT_EQ(CountOf(ItemType::Rainbow), 0);
    // The fourth jewel sets the tree off and starts its count again from 0.
    Hit(kQuarters[0]);
    EXPECT_EQ(tree.JewelCnt, 0);
    EXPECT_EQ(CountOf(ItemType::Rainbow), 2);
    EXPECT_EQ(CountOf(ItemType::Normal), 0);
    EXPECT_TRUE(m_Errors.empty());
}

TEST_F(Bodies, ASteleIsFoundWithItsLastCover) {
    Stage stage = StageOf({"RRGR", "YB"});
    for (const CellAt cell : {CellAt{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        AddPanel(stage, cell, Stele, static_cast<int>(SteleType::Stele_2X2), 0);
        // The cover at {1, 1} has two layers, so after one hit on each cell the stele is still
        // hidden there.
        AddPanel(stage, cell, Stele_Hide, cell == CellAt{1, 1} ? 2 : 1);
    }
    Play(stage);

    MatchTopRow();
    Hit({0, 1});
    Hit({1, 1});
    EXPECT_EQ(Missions().GetMissionLeftCnt(MissionType::Stele, MissionKind::Stele), 1);
    Hit({1, 1});
    EXPECT_EQ(Missions().GetMissionLeftCnt(MissionType::Stele, MissionKind::Stele), 0);
    // One find for the whole stele, not one for each of its four cells.
    EXPECT_EQ(Heard("slate_find"), 1);
    EXPECT_TRUE(Cell({0, 0}).m_ListPanel.empty() && Cell({1, 1}).m_ListPanel.empty());
}

}  // namespace
}  // namespace crumbtrail
