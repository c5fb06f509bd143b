/*
 * Lets the autoplayer play whole stages and checks that goals can be reached. The first test plays
 * one small stage per mission type and wants it won. The second plays generated stages with random
 * moves and, at each rest, compares what the goals still ask for with what lies on the board. The
 * helpers read the running game through its `Instance` pointers, so they are called from the
 * `atRest` hook, during a play.
 */
#include "autoplay/library/Play.h"
#include "autoplay/library/RandomStage.h"
#include "engine/GoalStageTest.h"
#include "pieces/collectables/JellyMon.h"

namespace crumbtrail::autoplay {
namespace {

using enum PanelType;

void FillRow(Stage& stage, int y, PanelType type, int defence = -1) {
    for (int x = 0; x < kBoardSize; ++x) AddPanel(stage, CellAt{x, y}, type, defence);
}

TEST(GoalsInPlay, EveryTypeOfMissionCanBeWon) {
    // `prepare` runs after the goal is added and puts on the board what the goal needs; for lines
    // the plain stage is enough.
    const struct {
        MissionInfo goal;
        void (*prepare)(Stage&);
    } cases[] = {
        {{MissionType::OrderN, MissionKind::Bottle, 1},
         [](Stage& stage) {
             AddPanel(stage, CellAt{4, 8}, Bottle_Cage, 3);
             stage.KeySpawnLine.fill(true);
             stage.Key_MaxExist = stage.Key_SpawnCnt = 3;
         }},
        {{MissionType::OrderS, MissionKind::Line, 3}, [](Stage&) {}},
        {{MissionType::Wafer, MissionKind::Wafer, 1},
         [](Stage& stage) { FillRow(stage, 4, Wafer_floor, 2); }},
        {{MissionType::Food, MissionKind::Parfait, 2},
         [](Stage& stage) {
             FillRow(stage, 8, FoodArrive);
             stage.foodSpawnLine.fill(true);
             stage.food_MaxExist = stage.food_SpawnCnt = 2;
         }},
        {{MissionType::Bear, MissionKind::Bear, 3},
         [](Stage& stage) {
             FillRow(stage, 8, JellyBearStart);
             stage.Bear_MaxExist = 2;
         }},
        {{MissionType::IceCream, MissionKind::IceCream, 1},
         [](Stage& stage) { FillRow(stage, 8, IceCream_Block, 1); }},
        {{MissionType::Jam, MissionKind::Jam, 1}, [](Stage& stage) { FillRow(stage, 4, Jam); }},
        {{MissionType::Stele, MissionKind::Stele, 1},
         [](Stage& stage) {
             // With nine cells to a row, 40 is x 4, y 4 and 41 the cell to its right.
             for (const int cell : {40, 41}) {
                 AddPanel(stage, cell, Stele, static_cast<int>(SteleType::Stele_2X1), 40);
                 AddPanel(stage, cell, Stele_Hide, 3);
             }
         }},
        {{MissionType::Score, MissionKind::Score, 5000}, [](Stage& stage) { stage.isScoreMission = true; }},
    };
    for (const auto& [goal, prepare] : cases) {
        SCOPED_TRACE(EnumName(goal.type));
        Stage stage = PlainStage();
        stage.appearColor.back() = false;
        stage.limit_Move = 99;
        // The goals of the plain stage go, so that the case's own goal alone decides when the play
        // is won.
        stage.missionInfo.clear();
        AddGoal(stage, goal.type, goal.kind, goal.count);
        prepare(stage);
        const PlayResult result = PlayStage(stage, {});
        EXPECT_EQ(result.outcome, Outcome::Clear) << result.fault;
        // Rules out a stage that counts as won before a move.
        EXPECT_GT(result.movesMade, 0);
    }
}

// Layers are summed, not panels: two cells with a defence of 2 and 1 give 3.
int LayersOnBoard(PanelType type) {
    int layers = 0;
    for (const Board* cell : MatchManager::Instance->m_ListBoard) {
        for (const Panel* panel : cell->m_ListPanel)
            layers += panel->m_PanelType == type ? panel->Defence : 0;
    }
    return layers;
}

/// Nothing that a goal still asks for has left the board uncounted.
void ExpectGoalsWithinReach() {
    // Wafers and bottle cages must match exactly: a layer that goes uncounted leaves the goal
    // above the board, and one counted twice leaves it below.
    const MissionManager& missions = *MissionManager::Instance;
    EXPECT_EQ(missions.GetMissionLeftCnt(MissionType::Wafer, MissionKind::Wafer), LayersOnBoard(Wafer_floor));
    EXPECT_EQ(missions.GetMissionLeftCnt(MissionType::OrderN, MissionKind::Bottle),
              LayersOnBoard(Bottle_Cage));
    // For foods this is an upper bound. With 3 left to collect, 1 on the board and 2 to come pass,
    // while 1 and 1 fail.
    for (const MissionInfo& toCome : missions.List_MsInfo_Food) {
        const auto onBoard = std::ranges::count_if(
            MatchManager::Instance->m_ListBoard,
            [&toCome](const Board* cell) { return cell->Holds(FoodItemOf(toCome.kind)); });
        EXPECT_LE(missions.GetMissionLeftCnt(toCome.type, toCome.kind), onBoard + toCome.count);
    }
}

/// Left to themselves, few monsters get to jump.
void FillMonsters() {
    // The cast gives null for an empty cell as well as for another piece, so both are passed over.
    for (const Board* cell : MatchManager::Instance->m_ListBoard) {
        if (auto* monster = dynamic_cast<JellyMon*>(cell->m_Item)) monster->CopyJellyMon(JellyMon::MaxEatCnt);
    }
}

// The step alternates between 1 and 3, which gives 2, 3, 6, 7 and so on to 159, 80 stages in all.
TEST(GoalsInPlay, StayWithinReachOnStagesThatMixEveryKind) {
    // Of each four generated stages, two have blockers and machines.
    for (int number = 2; number < 160; number += number % 4 == 2 ? 1 : 3) {
        SCOPED_TRACE(testing::Message() << "generated stage " << number);
        Stage stage = RandomStage(number);
        // No more than four goals count, and a stele adds its own.
        std::erase_if(stage.missionInfo,
                      [](const MissionInfo& goal) { return goal.type != MissionType::Food; });
        stage.isBearMission = false;
        AddGoal(stage, MissionType::Wafer, MissionKind::Wafer, 1);
        AddGoal(stage, MissionType::OrderN, MissionKind::Bottle, 1);
        // The generator also draws foods into holes and blocks, where they never appear.
        std::ranges::replace(stage.items, ItemType::Misson_Food1, ItemType::Donut);
        // The hook runs before the move is chosen, so a monster filled here can be offered a jump
        // in the same turn. The count of rests starts from 0 for each stage.
        const auto atRest = [rests = 0]() mutable {
            ExpectGoalsWithinReach();
            if (++rests % 2 == 0) FillMonsters();
        };
        EXPECT_EQ(
            PlayStage(stage, {.policy = ChooseAtRandom, .unevenFrames = number % 3 == 0, .atRest = atRest})
                .fault,
            "");
    }
}

}  // namespace
}  // namespace crumbtrail::autoplay
