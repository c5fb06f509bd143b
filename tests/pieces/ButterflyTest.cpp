/*
 * Draws a butterfly's target many times and compares the set of cells that came up with the cells
 * that are allowed. The constructor starts one crowded stage for each test, and Targets exchanges
 * only the goals, so a difference between cases comes from the goals alone. Comparing whole sets
 * works both ways: a wrong cell fails the test, and so does a right one that never comes up.
 */
#include <set>

#include "pieces/SpecialsTest.h"
#include "pieces/abilities/AbilityManager.h"

namespace crumbtrail {
namespace {

using Goal = MissionKind;
using Cells = std::set<int>;

/// One of everything that a butterfly may aim at, each in a cell of its own.
class ButterflyTest : public SpecialsTest {
protected:
    static constexpr int kWafer = 0, kStele = 2, kBread = 4, kKey = 6, kCagedKey = 8, kFood = 18,
                         kOrange = 20;
    // 18 + 9 = 27, the cell right below the food. The cake's quarters lie at 40, 41, 49 and 50.
    static constexpr int kUnderFood = kFood + kBoardSize, kCake = 40;

    ButterflyTest() {
        using enum PanelType;
        Stage stage = PatternStage();
        AddPanel(stage, kWafer, Wafer_floor, 1);
        for (const int cell : {kStele, kStele + 1}) AddPanel(stage, cell, Stele, 1, kStele);
        AddPanel(stage, kStele, Stele_Hide, 1);
        AddPanel(stage, kBread, Bread_Block, 2);
        AddPanel(stage, kCagedKey, Bottle_Cage, 1);
        int quarter = static_cast<int>(Cake_A);
        for (const int offset : {0, 1, 9, 10}) AddPanel(stage, kCake + offset, PanelType{quarter++}, 3);
        // Two keys, one of them under a bottle. Only the free one at 6 may be drawn when the keys'
        // turn comes.
        stage.items[kKey] = stage.items[kCagedKey] = ItemType::Key;
        stage.items[kFood] = ItemType::Misson_Food1;
        stage.colors[kFood] = ColorType::None;
        stage.colors[kOrange] = ColorType::ORANGE;
        SetPiece(stage, {0, 8}, ItemType::Butterfly);
        SetPiece(stage, {1, 8}, ItemType::Butterfly);
        Play(stage);
    }

    // A target's choice is random, hence the 200 draws. If seven cells are equally likely, the
    // chance of never seeing a given one is (6/7)^200, about 4 in 10^14. A count of 0 stands for a
    // goal that is already met.
    static Cells Targets(std::vector<std::pair<Goal, int>> goals) {
        Missions().List_MsInfo_PC.clear();
        for (const auto& [kind, count] : goals)
            Missions().List_MsInfo_PC.push_back({MissionType::OrderN, kind, count});
        Cells targets;
        for (int draw = 0; draw < 200; ++draw)
            targets.insert(AbilityManager::Instance->GetFlyTargetBoard(false)->Index());
        return targets;
    }
};

// The board has no jam, so a goal for it finds no cell and the draw falls through to the free key.
// In the last case the bottle goal is met, and the keys give way to the blockers.
TEST_F(ButterflyTest, GoalsComeInTheirOrderThenKeysThenBlockers) {
    const struct {
        const char* name;
        std::vector<std::pair<Goal, int>> goals;
        Cells targets;
    } cases[] = {
        {"a covered stele, even when the goal is met", {{Goal::Wafer, 1}, {Goal::Stele, 0}}, {kStele}},
        {"a wafer before a food", {{Goal::Parfait, 1}, {Goal::Wafer, 1}}, {kWafer}},
        {"the way of a food before the rest",
         {{Goal::Bread, 1}, {Goal::Parfait, 1}, {Goal::Wafer, 0}},
         {kUnderFood}},
        {"every other open goal alike",
         {{Goal::Bread, 1}, {Goal::Orange, 1}, {Goal::Red, 0}},
         {kBread, kOrange}},
        {"jam only from jam, and then a free key", {{Goal::Jam, 1}}, {kKey}},
        {"blockers once the bottles are open",
         {{Goal::Bottle, 0}},
         {kWafer, kStele, kBread, kCake, kCake + 1, kCake + 9, kCake + 10}},
    };
    for (const auto& [name, goals, targets] : cases) EXPECT_EQ(Targets(goals), targets) << name;
}

// Quarter 41 is out because its Defence is below zero, and 49 because its cell is marked as
// bursting. The cake's other two quarters stay in the draw.
TEST_F(ButterflyTest, NoneAimsAtAnEatenQuarterOrAtTheTargetOfAnother) {
    Match().m_ListBoard[kCake + 1]->GetPanel(PanelType::Cake_B)->Defence = -1;
    Match().m_ListBoard[kCake + 9]->m_ItemBrusting = true;
    EXPECT_EQ(Targets({{Goal::Bottle, 0}}), (Cells{kWafer, kStele, kBread, kCake, kCake + 10}));
}

}  // namespace
}  // namespace crumbtrail
