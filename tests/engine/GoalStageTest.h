#pragma once

#include "engine/StageTest.h"

namespace crumbtrail {

/// Adds a goal behind the one that stays out of reach, and switches its type on.
inline void AddGoal(Stage& stage, MissionType type, MissionKind kind, int count) {
    stage.missionInfo.push_back({type, kind, count});
    stage.isOrderSMission |= type == MissionType::OrderS;
    stage.isWaferMission |= type == MissionType::Wafer;
    stage.isFoodMission |= type == MissionType::Food;
    stage.isBearMission |= type == MissionType::Bear;
    stage.isIceCreamMission |= type == MissionType::IceCream;
    stage.isJamMission |= type == MissionType::Jam;
}

/// For boards whose top row starts "RRGR", and that have a goal to watch.
class GoalStageTest : public StageTest {
protected:
    /// Bursts the first three cells of the top row.
    void MatchTopRow() { Move({3, 0}, {2, 0}); }
    /// A move that leaves the board alone but for the four pieces in its last row.
    void SpareMove() {
        for (const int x : {5, 6, 8}) Cell({x, 8}).GenItem(ItemType::Normal, ColorType::PURPLE);
        Cell({7, 8}).GenItem(ItemType::Normal, ColorType::ORANGE);
        Move({8, 8}, {7, 8});
    }
    /// Hits a cell as a shot or booster does, which is no move.
    void Hit(CellAt at) {
        Cell(at).Brust(false, 0, true, false, ItemType::None);
        Match().SetStep(StepType::Matching);
        Settle();
    }

    /// What is left of the last goal.
    static int GoalLeft() { return Missions().List_MsInfo_PC.back().count; }
    /// 0 if the cell has no such panel.
    static int Layers(CellAt at, PanelType type) {
        const Panel* panel = Cell(at).GetPanel(type);
        return panel ? panel->Defence : 0;
    }
    static int CountOf(ItemType type) {
        return static_cast<int>(std::ranges::count_if(
            Match().m_ListBoard, [type](const Board* cell) { return cell->Holds(type); }));
    }
    int Heard(const char* clip) const { return m_Audio->Count(clip); }
};

/// `StageOf` with a second spare move in the last row, for tests that use up the first.
inline Stage RoomyStageOf(Rows rows) {
    rows.resize(kBoardSize);
    rows.back() = "BBYB PPOP";
    return StageOf(rows);
}

}  // namespace crumbtrail
