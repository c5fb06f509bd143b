/*
 * Checks how goals get their counts at the start of a stage and how they run down. Missions()
 * keeps two lists: List_MsInfo_PC follows the rules at once, while List_MsInfo_UI waits for the
 * icons that fly to the goal. The recording view keeps the landing callback of such a flight in
 * m_View.flights, and a test runs it by hand to choose when, or in which play, an icon arrives.
 */
#include "engine/RecordingView.h"

namespace crumbtrail {
namespace {

using Goals = WatchedStageTest;

std::vector<int> Counts(const std::vector<MissionInfo>& goals) {
    std::vector<int> counts;
    counts.reserve(goals.size());
    for (const MissionInfo& goal : goals) counts.push_back(goal.count);
    return counts;
}

TEST_F(Goals, BlockersAndFloorsAreCountedOnTheBoard) {
    Stage stage = StageOf({"RGBYRG#", "GBYRGB."});
    stage.isOrderSMission = stage.isWaferMission = stage.isIceCreamMission = stage.isJamMission = true;
    // The panels go to columns 3, 4 and 0. The one with a defence of -1 adds nothing, which leaves
    // 2 + 3 = 5 for bread.
    for (const int defence : {2, 3, -1}) AddPanel(stage, {defence + 1, 0}, PanelType::Bread_Block, defence);
    // For a cracker the number is a colour and not layers, so each of the two counts once.
    for (const int x : {0, 1}) AddPanel(stage, {x, 1}, PanelType::Cracker, 5);
    AddPanel(stage, {2, 1}, PanelType::Wafer_floor, 3);
    AddPanel(stage, {3, 1}, PanelType::IceCream_Block, 2);
    AddPanel(stage, {4, 1}, PanelType::Jam);
    SetPiece(stage, {5, 1}, ItemType::TimeBomb);

    // A count of 77 is what the stage asks for. It survives only for the donut, which is not on
    // the board; the others are replaced by what was found there.
    const MissionInfo expected[] = {
        {MissionType::OrderN, MissionKind::Bread, 5},     {MissionType::OrderN, MissionKind::Cracker, 2},
        {MissionType::OrderN, MissionKind::Donut, 77},    {MissionType::OrderS, MissionKind::TimeBomb, 1},
        {MissionType::Wafer, MissionKind::Wafer, 3},      {MissionType::IceCream, MissionKind::IceCream, 2},
        {MissionType::Jam, MissionKind::Jam, 14 - 2 + 4},  // Not the wall or the jam; the four in the corner.
    };
    // The goals are tried one at a time, because a stage keeps no more than four.
    for (const MissionInfo& goal : expected) {
        stage.missionInfo = {{goal.type, goal.kind, 77}};
        Start(stage);
        EXPECT_EQ(Missions().GetMissionLeftCnt(goal.type, goal.kind), goal.count) << EnumName(goal.kind);
    }
}

TEST_F(Goals, StelesComeFirstAndAFifthGoalIsDropped) {
    Stage stage = StageOf({"RG"});
    // Both cells belong to one stele, so the goal added for them has a count of 1.
    for (const int x : {0, 1}) AddPanel(stage, {x, 0}, PanelType::Stele, 1, 0);
    stage.missionInfo.clear();
    for (int kind = 1; kind <= 4; ++kind)
        stage.missionInfo.push_back({MissionType::OrderN, MissionKind{kind}, 10 * kind});
    Start(stage);
    EXPECT_EQ(Missions().List_MsInfo_PC.front().kind, MissionKind::Stele);
    // The stele goal goes in front of 10, 20, 30 and 40, and the last of these falls out with one
    // error logged.
    EXPECT_EQ(Counts(Missions().List_MsInfo_PC), (std::vector{1, 10, 20, 30}));
    EXPECT_EQ(m_Errors.size(), 1u);
}

TEST_F(Goals, TheShownCountWaitsForItsIconsAndIgnoresThoseOfTheLastPlay) {
    Stage stage = StageOf({"  R", "RRB"});
    // Three red pieces burst for a goal of 2, so only two icons take off.
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 2},
                         {MissionType::Score, MissionKind::Score, 1000}};
    Play(stage);
    Move({2, 0}, {2, 1});
    const int scoreLeft = 1000 - Match().GameScore;
    EXPECT_EQ(Counts(Missions().List_MsInfo_PC), (std::vector{0, scoreLeft}));
    // The score has no icon to wait for and is the same in both lists.
    EXPECT_EQ(Counts(Missions().List_MsInfo_UI), (std::vector{2, scoreLeft}));
    ASSERT_EQ(m_View.flights.size(), 2u) << "the third piece had nothing to count for";
    m_View.flights[0]();
    EXPECT_EQ(Missions().List_MsInfo_UI[0].count, 1);

    stage.isOrderNMission = false;
    Play(stage);
    // This icon set out in the play before and lands in the new one, whose count must stay at 2.
    m_View.flights[1]();
    Move({2, 0}, {2, 1});
    EXPECT_EQ(Missions().List_MsInfo_UI[0].count, 2);
    EXPECT_EQ(Missions().List_MsInfo_PC[0].count, 2) << "its type is switched off";
}

// One food is there from the start and the goal is 3, so two more are due, one at every second
// move. Column 1 is closed to foods, so they come in columns 2 and 3. Column 4 stays empty
// although it is open and food_MaxExist would allow more.
TEST_F(Goals, FoodsComeAtTheirIntervalUntilThereAreEnough) {
    Stage stage = StageOf({"*...."});
    SetPiece(stage, {0, 0}, ItemType::Misson_Food4);
    stage.isFoodMission = true;
    stage.missionInfo = {{MissionType::Food, MissionKind::Parfait, 3}};
    stage.foodSpawnLine = {true, false, true, true, true};
    stage.food_MaxExist = 9;
    stage.food_Interval = 2;
    stage.food_SpawnCnt = 1;
    Play(stage);

    std::vector<int> columns;
    for (int move = 1; move <= 7; ++move) {
        // Stands in for the end of a move, which is what the interval counts.
        Missions().MissionInterval();
        columns.push_back(0);
        for (int x = 1; x <= 4; ++x) {
            if (!Cell({x, 0}).m_Item && Missions().CreatFoodItem(Cell({x, 0}), true)) columns.back() = x;
        }
    }
    EXPECT_EQ(columns, (std::vector{0, 2, 0, 3, 0, 0, 0}));
}

}  // namespace
}  // namespace crumbtrail
