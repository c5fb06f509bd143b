/*
 * Rebuilds the world map's state from the save. OnCreate counts the stages on the paths, which the
 * rest relies on. Init then loads the truck's place before it makes the buttons, because each
 * button's look depends on the newest stage reached. If that stage is already cleared and ends its
 * part, the place moves on to the next part and is stored again.
 */
#include "screens/map/StageItemManager.h"

#include <algorithm>

#include "foundation/game/GameManager.h"
#include "foundation/motion/MotionPath.h"
#include "foundation/tables/TableDataManager.h"
#include "platform/draw/Label.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Log.h"
#include "screens/map/MapTemplates.h"
#include "screens/map/StageItem.h"

namespace crumbtrail {

void StageItemManager::OnCreate() {
    Instance = this;
    for (MotionPath* path : motionPath) {
        for (int index = 0; index < std::ssize(path->controlPoints); ++index) {
            // A z of 0 marks a control point as a stage; the others only belong to the path.
            if (path->controlPoints[index].z == 0) path->stageindex.push_back(index);
        }
        StageCount.push_back(static_cast<int>(path->stageindex.size()));
        // A part's last stage point has no button of its own, so parts with 11 and 21 points make
        // 10 + 20 = 30 stages.
        MaxStage += StageCount.back() - 1;
    }
}

void StageItemManager::Init() {
    LoadPlace();
    LogInfo("MaxStage:::::::::::::{}", MaxStage);
    LogInfo("TotalnowStage:::::::::::::{}", TotalnowStage);
    HideArrival();
    stagestarchange = playExitchk = false;
    PartSetting();
    StageSetting();
    // Set last, since StageSetting may have moved the newest stage on.
    nowplaystage = TotalnowStage;
}

void StageItemManager::LoadPlace() {
    // The stored stage may lie past the end of its part, or of the map: count it over the whole map first.
    const GameData& data = GameManager::Instance->m_GameData;
    const int partCount = static_cast<int>(StageCount.size());
    int stage = std::clamp(data.CurrentStage, 0, MaxStage);
    for (int index = 0; index < std::min(data.CurrentPart, partCount); ++index)
        stage += StageCount[index] - 1;
    CurrentStage = TotalnowStage = std::min(stage, MaxStage - 1);
    // With parts of 11 and 21 points, a stored part 0, stage 10 becomes part 1, stage 0. The cap
    // at MaxStage - 1 ends this loop before the parts run out.
    for (CurrentPart = 0; IsAtPartEnd(); ++CurrentPart) CurrentStage -= StageCount[CurrentPart] - 1;
}

void StageItemManager::StageSetting() {
    for (StageItem* button : TotalStage) button->Object().Destroy();
    TotalStage.clear();
    GoldBoxStage.clear();
    // Read before the buttons are made, because ShowProgress compares each stage with it.
    m_OwedBox = OwedGoldBox();
    for (int index = 0; index < std::ssize(motionPath); ++index) {
        const MotionPath& path = *motionPath[index];
        for (const int point : path.stageindex) {
            if (point + 1 == std::ssize(path.controlPoints)) continue;
            AddButton(index, path.controlPoints[point] + path.Object().LocalPosition());
        }
    }
    const bool partIsCleared =
        TotalStage[TotalnowStage]->m_MaxStar > 0 && CurrentStage + 1 >= StageCount[CurrentPart] - 1;
    // In the last part there is nowhere to go, so the truck stays on its cleared stage.
    if (!partIsCleared || CurrentPart + 1 == std::ssize(part)) return;
    // The order matters: AdvanceStage raises both counts, EnterNextPart then sets the one within
    // the part back to 0, and StorePlace saves the result.
    AdvanceStage();
    EnterNextPart();
    StorePlace();
}

void StageItemManager::AddButton(int partIndex, Vec2 position) {
    StageItem& button = *kStageButton.Instantiate(*part[partIndex]).Get<StageItem>();
    button.Object().SetLocalXY(position);
    button.stagePart = partIndex;
    // Taken before the button joins the list, so a button's number is also its index in
    // TotalStage.
    button.m_stageNumber = static_cast<int>(TotalStage.size());
    button.stageNumberLabel->SetText(std::to_string(button.m_stageNumber + 1));
    TotalStage.push_back(&button);
    ShowProgress(button);
}

void StageItemManager::ShowProgress(StageItem& button) {
    // The save and the gold box table count stages from 1, the buttons from 0.
    const int stage = button.m_stageNumber + 1;
    if (button.m_stageNumber <= TotalnowStage) {
        const int stars = GameManager::Instance->m_GameData.GetBestStarCount(stage);
        if (stars > 0) button.stagestarsetting(stars);
        button.ShowMission();
    } else {
        button.BG->m_Sprite = "go";
    }
    // A button that shows stars has had its box, unless that box is still owed.
    const bool ahead = button.m_stageNumber >= TotalnowStage && button.m_MaxStar == 0;
    if (!ahead && !(stage == m_OwedBox && button.m_MaxStar > 0)) return;
    const auto& boxes = TableDataManager::Instance()->m_GoldBoxStage;
    const auto box = std::ranges::find_if(boxes, [stage](const auto& row) { return row.stage == stage; });
    if (box == boxes.end()) return;
    button.gold = box->gold;
    button.GoldBoxSetting();
    GoldBoxStage.push_back(&button);
}

void StageItemManager::AdvanceStage() {
    ++CurrentStage;
    ++TotalnowStage;
    TotalStage[TotalnowStage]->ShowMission();
}

void StageItemManager::EnterNextPart() {
    ++CurrentPart;
    CurrentStage = 0;
    MotionPath& path = *motionPath[CurrentPart];
    path.Rebuild_Truck();
    PutTruck(path.PointOnNormalizedPathTruck(path.GetNormalizedUVTruck(path.stageindex.front())));
}

void StageItemManager::StorePlace() const {
    LogInfo("StageItemManager : {} {}", CurrentPart, CurrentStage);
    GameManager::Instance->m_GameData.SetMapPosition(CurrentPart, CurrentStage);
}

}  // namespace crumbtrail
