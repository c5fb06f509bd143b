#pragma once

#include <array>
#include <vector>

#include "engine/match/MatchTypes.h"
#include "foundation/stage/Stage.h"
#include "pieces/Item.h"

namespace crumbtrail {

/// Keeps a stage's goals and its move limit, and brings in the foods that the goals ask for.
class MissionManager : public Component {
public:
    enum class MoveAddType { None, Continue, TruckStat };
    static constexpr int kMostGoals = 4;

    static inline SceneStatic<MissionManager*> Instance;
    void OnCreate() override { Instance = this; }

    /// Takes the goals of the stage, whose counts of blockers and floors it first works out from the cells.
    void MissionSetting(Stage& stage);
    /// Counts a goal down. `target`, which may be null, is where its icon flies from.
    void MissionApply(SceneObject* target, MissionType type, MissionKind kind, int count = 1);
    void MissionApply_Stele(SceneObject* target, MissionType type, MissionKind kind, SteleType steletype);
    void MissionPlusCount(MissionType type, MissionKind kind, int count);
    int GetMissionLeftCnt(MissionType type, MissionKind kind) const;
    bool CheckMissionClear() const;
    /// Restarts the numbers that stagger the icon flights.
    void SequenceInit() { oder_speed.fill(0); }

    void MoveLimitInit();
    void MoveLimitApply();
    void MoveAddCnt(MoveAddType type, int count);
    void ApplyOfBonusTime(int movesLeft);

    /// After each accepted move.
    void MissionInterval();
    /// Makes a falling food in the cell if one is due.
    bool CreatFoodItem(Board& cell, bool istop);
    void CreatFoodItemApply(ItemType food);

    /// Types 0 to 2 follow a lack of moves, 5 and 6 a time bomb. Play goes on afterwards.
    void ContinueBonus(int continueType);
    void MissionFailAnimation(Action complete);

    // Counts over the stage's record.
    int CheckPanelCnt(PanelType type) const;  ///< Layers.
    int CheckPanelCnt_NotDef(PanelType type) const;
    int CheckItemCnt(ItemType type) const;
    int CheckIceCreamCnt() const { return CheckPanelCnt(PanelType::IceCream_Block); }
    int CheckNotJamBoard() const;

    Stage* CSD = nullptr;
    std::vector<MissionInfo> List_MsInfo_PC;    ///< What is left to do.
    std::vector<MissionInfo> List_MsInfo_UI;    ///< The same as shown: behind while icons fly.
    std::vector<MissionInfo> List_MsInfo_Food;  ///< The foods still to come in.
    bool IsTimeBombOver = false;
    ItemRef TimeBombOver;
    FailType m_FailType = FailType::None;
    MoveAddType m_MoveAddtype = MoveAddType::None;

private:
    bool Counts(MissionType type) const;
    /// The first goal of that kind that is not met, or -1.
    int OpenGoal(MissionKind kind) const;
    void AddSteleGoal();
    void TakeCountFromBoard(MissionInfo& goal) const;
    void SetUpFoods();
    void ChangeShownCount(int goal, int change);
    int NextFlight(int goal);
    /// What happens when a goal icon lands; nothing, if another play has begun by then.
    Action Arrival(int goal, bool sound);
    Routine Co_MissionFailAnimation(Action complete);

    std::array<int, kMostGoals> oder_speed{};
    unsigned m_PlayCount = 0;
    bool food_Spawn = false;
    int food_Interval = 0;
    int food_SpawnCnt = 0;
};

}  // namespace crumbtrail
