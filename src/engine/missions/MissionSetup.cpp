// Working out a stage's goals from its record.

#include "engine/match/MatchManager.h"
#include "engine/missions/MissionManager.h"
#include "engine/panels/PanelManager.h"
#include "platform/system/Log.h"

namespace crumbtrail {
namespace {

/// The goals that count the layers of a blocker.
constexpr std::pair<MissionKind, PanelType> kLayerGoals[] = {
    {MissionKind::Bread, PanelType::Bread_Block}, {MissionKind::LollyCage, PanelType::Lolly_Cage},
    {MissionKind::IceCage, PanelType::Ice_Cage},  {MissionKind::Bottle, PanelType::Bottle_Cage},
    {MissionKind::S_Tree, PanelType::S_Tree},
};

/// Adds up `worth(panel, cell)` over the stage's panels of one kind.
template <typename Worth>
int SumPanels(const Stage& stage, PanelType type, Worth worth) {
    int sum = 0;
    for (int cell = 0; cell < kCellCount; ++cell) {
        for (const PanelData& panel : stage.panels[cell].listinfo) {
            // A cell can hold several panels, and each one of the right kind adds its share.
            if (panel.paneltype == type) sum += worth(panel, cell);
        }
    }
    return sum;
}

bool LeavesRoomForJam(const PanelData& panel) {
    // A cell with jam on it needs no more, and an empty one can take none.
    if (panel.paneltype == PanelType::Default_Empty || panel.paneltype == PanelType::Jam) return false;
    const PanelInfo& info = *PanelManager::GetPanelInfo(panel.paneltype);
    return info.PanelDestroy || (info.ItemExist && info.TogetherMission);
}

}  // namespace

void MissionManager::MissionSetting(Stage& stage) {
    StageView& view = *MatchManager::Instance->m_UIMgr;
    // Makes icons still in flight from the last play land without effect, since Arrival compares
    // this number.
    ++m_PlayCount;
    m_FailType = FailType::None;
    IsTimeBombOver = false;
    // Comes before the calls below, which all read the stage through CSD.
    CSD = &stage;
    MoveLimitInit();
    view.ScoreUIInit();

    AddSteleGoal();
    for (MissionInfo& goal : stage.missionInfo) {
        // Goals of a type that the stage has switched off keep the count from the record.
        if (Counts(goal.type)) TakeCountFromBoard(goal);
    }
    SetUpFoods();

    // Copied only after the counts are worked out, because the stage's own list is what the steps
    // above fill in.
    List_MsInfo_PC = stage.missionInfo;
    // The flight numbers have room for kMostGoals, and a goal's index is used there directly. With
    // five goals the last one is dropped.
    if (List_MsInfo_PC.size() > kMostGoals) {
        LogError("미션갯수가 4개 초과!!!!");
        List_MsInfo_PC.resize(kMostGoals);
    }
    List_MsInfo_UI = List_MsInfo_PC;
    view.MissionInit(List_MsInfo_UI, stage.isScoreMission);
    SequenceInit();
}

void MissionManager::AddSteleGoal() {
    if (std::ranges::count(CSD->missionInfo, MissionType::Stele, &MissionInfo::type) > 0) return;
    // A stele's parts carry a cell index as their value, and only the part lying in that very cell
    // is counted. Of two parts in cells 12 and 13 that both hold 12, the first adds 1 and the
    // second nothing.
    const int steles =
        SumPanels(*CSD, PanelType::Stele, [](const PanelData& part, int cell) { return part.value == cell; });
    // Put at the front, the new goal survives the cut to kMostGoals.
    if (steles > 0)
        CSD->missionInfo.insert(CSD->missionInfo.begin(), {MissionType::Stele, MissionKind::Stele, steles});
}

void MissionManager::TakeCountFromBoard(MissionInfo& goal) const {
    if (goal.type == MissionType::Wafer) goal.count = CheckPanelCnt(PanelType::Wafer_floor);
    if (goal.type == MissionType::IceCream) goal.count = CheckIceCreamCnt();
    if (goal.type == MissionType::Jam) goal.count = CheckNotJamBoard();
    if (goal.type == MissionType::OrderS && goal.kind == MissionKind::TimeBomb)
        goal.count = CheckItemCnt(ItemType::TimeBomb);
    // What follows is for OrderN alone. A kind found neither here nor in kLayerGoals, such as a
    // colour, keeps the number from the record.
    if (goal.type != MissionType::OrderN) return;
    if (goal.kind == MissionKind::Cracker) goal.count = CheckPanelCnt_NotDef(PanelType::Cracker);
    for (const auto& [kind, panel] : kLayerGoals) {
        if (goal.kind == kind) goal.count = CheckPanelCnt(panel);
    }
}

void MissionManager::SetUpFoods() {
    List_MsInfo_Food.clear();
    if (!CSD->isFoodMission) return;
    std::ranges::copy_if(CSD->missionInfo, std::back_inserter(List_MsInfo_Food),
                         [](const MissionInfo& goal) { return goal.type == MissionType::Food; });
    food_Spawn = false;
    food_Interval = food_SpawnCnt = 0;
    // Foods on the board from the start count as having come in: a goal of 5 with 2 in place
    // leaves 3 to come. They also set food_Spawn, so the first accepted move starts the wait
    // afresh.
    for (const ItemType item : CSD->items) {
        if (IsFood(item)) CreatFoodItemApply(item);
    }
}

int MissionManager::CheckPanelCnt(PanelType type) const {
    // The sum is of layers, so a panel with defence 3 adds 3; a negative defence adds nothing
    // instead of lowering the total.
    return SumPanels(*CSD, type, [](const PanelData& panel, int) { return std::max(panel.defence, 0); });
}

int MissionManager::CheckPanelCnt_NotDef(PanelType type) const {
    // Each panel counts once here, whatever its defence.
    return SumPanels(*CSD, type, [](const PanelData&, int) { return 1; });
}

int MissionManager::CheckItemCnt(ItemType type) const {
    return static_cast<int>(std::ranges::count(CSD->items, type));
}

int MissionManager::CheckNotJamBoard() const {
    return static_cast<int>(std::ranges::count_if(CSD->panels, [](const Pannels& cell) {
        // One panel that leaves no room rules the whole cell out. The test for an empty list is
        // needed because all_of would accept a cell without panels.
        return !cell.listinfo.empty() && std::ranges::all_of(cell.listinfo, LeavesRoomForJam);
    }));
}

}  // namespace crumbtrail
