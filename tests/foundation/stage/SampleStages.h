#pragma once

#include "foundation/stage/Stage.h"

namespace crumbtrail {

/// A full board of plain pieces with one goal.
inline Stage PlainStage() {
    Stage stage;
    for (Pannels& cell : stage.panels) cell.listinfo = {{PanelType::Default_Full, -1}};
    stage.colors.fill(ColorType::Rnd);
    stage.defaultSpawnLine.fill(true);
    stage.appearColor.fill(true);
    stage.limit_Move = 20;
    stage.isOrderNMission = true;
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 10}};
    return stage;
}

inline PanelData& AddPanel(Stage& stage, int cell, PanelType type, int defence = -1, int value = 0) {
    return stage.panels[cell].listinfo.emplace_back(PanelData{type, defence, value});
}

inline void UseGravity(Stage& stage) {
    stage.isUseGravity = true;
    stage.CreateGravity();
}

/// `PlainStage` with gravity and one of everything that spans cells: a cake at 0, a jewel tree at 7, a 3 x 2
/// stele at 27, a belt from 45 to 47, and a warp from 80 to 5.
inline Stage BusyStage() {
    using enum PanelType;
    Stage stage = PlainStage();
    UseGravity(stage);
    int part = 0;
    for (const int offset : {0, 1, 9, 10}) {
        AddPanel(stage, offset, static_cast<PanelType>(static_cast<int>(Cake_A) + part), 3);
        AddPanel(stage, 7 + offset, static_cast<PanelType>(static_cast<int>(JewelTree_A) + part), 1);
        ++part;
    }
    for (const int cell : {27, 28, 29, 36, 37, 38}) AddPanel(stage, cell, Stele, 4, 27);
    for (const int step : {0, 1, 2}) {
        AddPanel(stage, 45 + step, ConveyerBelt)
            .SetBeltInfo(
                {static_cast<ConveyerBeltType>(step), ConveyerBeltDir::Left, ConveyerBeltDir::Right, 45});
    }
    AddPanel(stage, 80, Warp_In, -1, 1);
    AddPanel(stage, 5, Warp_Out, -1, 1);
    AddPanel(stage, 60, Cracker, 7);
    stage.panels[40].listinfo = {{Default_Empty, -1}};
    stage.DropDirs[41] = {DROP_DIR::U, DROP_DIR::L};
    stage.DropDirs[70] = {DROP_DIR::R, DROP_DIR::List};
    stage.DropDirs[69] = {DROP_DIR::R};
    stage.focus = {3, 4};
    stage.scoreStar3 = 5'000'000'000;
    stage.foodSpawnLineY.reset();
    stage.missionInfo.push_back({MissionType::Food, MissionKind::Parfait, 2});
    return stage;
}

}  // namespace crumbtrail
