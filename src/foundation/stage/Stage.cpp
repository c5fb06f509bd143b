/*
 * Ties the stage records to JSON and holds the few operations on them that need more than a line.
 * Each `Fields` returns a static table of the members that take part, and the records nest: a
 * `Stage` holds `Pannels` per cell, and those hold `PanelData`. A conveyor's belt record is the
 * exception, as it travels as JSON text inside the `addData` string and is parsed only when
 * `BeltInfo` is called.
 */
#include "foundation/stage/Stage.h"

#include "foundation/json/Json.h"

namespace crumbtrail {

ConveyerBeltInfo PanelData::BeltInfo() const {
    // A panel without `addData` goes to the parser as the JSON literal `null`, so an absent record
    // and a malformed one are both left to `FromJson` to judge. The text is parsed anew on every
    // call.
    return FromJson<ConveyerBeltInfo>(addData.value_or("null"));
}

void PanelData::SetBeltInfo(const ConveyerBeltInfo& info) {
    // Replaces the whole text, so a caller that wants to change one member reads the record with
    // `BeltInfo` first, edits it and hands it back.
    addData = ToJson(info);
}

// Scans from the bottom up, so of several panels of one kind the first in `listinfo` wins. The
// pointer leads into that vector and is good only until the vector changes.
const PanelData* Pannels::Find(PanelType type) const {
    for (const PanelData& panel : listinfo) {
        if (panel.paneltype == type) return &panel;
    }
    return nullptr;
}

void Stage::CreateGravity() {
    // A short list gains empty side lists and a long one loses its surplus, so each cell has
    // exactly one entry afterwards.
    DropDirs.resize(kCellCount);
    for (std::vector<DROP_DIR>& sides : DropDirs) {
        // Only the first side is replaced and the others stay: {L, R} becomes {U, R}, and an empty
        // list becomes {U}. `RealSides` in the gravity check applies the same rule to a stage
        // without gravity, so the two must change together.
        if (sides.empty()) sides.emplace_back();
        sides.front() = DROP_DIR::U;
    }
}

JsonFields<ConveyerBeltInfo> ConveyerBeltInfo::Fields() {
    using Record = ConveyerBeltInfo;
    static constexpr JsonField<Record> kFields[] = {
        CRUMBTRAIL_FIELD(Type),
        CRUMBTRAIL_FIELD(Dir_In),
        CRUMBTRAIL_FIELD(Dir_Out),
        CRUMBTRAIL_FIELD(WaropIndex),
    };
    return kFields;
}

JsonFields<PanelData> PanelData::Fields() {
    using Record = PanelData;
    // `addData` is listed as an ordinary string, so belt JSON is not a nested object here but text
    // within the panel's own JSON.
    static constexpr JsonField<Record> kFields[] = {
        CRUMBTRAIL_FIELD(paneltype),
        CRUMBTRAIL_FIELD(defence),
        CRUMBTRAIL_FIELD(value),
        CRUMBTRAIL_FIELD(addData),
    };
    return kFields;
}

JsonFields<Pannels> Pannels::Fields() {
    using Record = Pannels;
    static constexpr JsonField<Record> kFields[] = {
        CRUMBTRAIL_FIELD(listinfo),
    };
    return kFields;
}

JsonFields<MissionInfo> MissionInfo::Fields() {
    using Record = MissionInfo;
    static constexpr JsonField<Record> kFields[] = {
        CRUMBTRAIL_FIELD(type),
        CRUMBTRAIL_FIELD(kind),
        CRUMBTRAIL_FIELD(count),
    };
    return kFields;
}

// The nullable arrays are those that a stage can be played without.
JsonFields<Stage> Stage::Fields() {
    using Record = Stage;
    // The nullable entries are plain arrays: the column flags other than `defaultSpawnLine`, and
    // the two jewel-tree arrays. The row flags ending in `LineY` are `std::optional` members,
    // which can be empty by themselves, and use the ordinary macro.
    static constexpr JsonField<Record> kFields[] = {
        CRUMBTRAIL_FIELD(DropDirs),
        CRUMBTRAIL_FIELD(isUseGravity),
        CRUMBTRAIL_FIELD(panels),
        CRUMBTRAIL_FIELD(items),
        CRUMBTRAIL_FIELD(colors),
        CRUMBTRAIL_FIELD(focus),
        CRUMBTRAIL_FIELD(defaultSpawnLine),
        CRUMBTRAIL_NULLABLE_FIELD(foodSpawnLine),
        CRUMBTRAIL_NULLABLE_FIELD(SpiralSpawnLine),
        CRUMBTRAIL_NULLABLE_FIELD(DonutSpawnLine),
        CRUMBTRAIL_NULLABLE_FIELD(TimeBombSpawnLine),
        CRUMBTRAIL_NULLABLE_FIELD(MysterySpawnLine),
        CRUMBTRAIL_NULLABLE_FIELD(ChameleonSpawnLine),
        CRUMBTRAIL_NULLABLE_FIELD(KeySpawnLine),
        CRUMBTRAIL_FIELD(defaultSpawnLineY),
        CRUMBTRAIL_FIELD(foodSpawnLineY),
        CRUMBTRAIL_FIELD(SpiralSpawnLineY),
        CRUMBTRAIL_FIELD(DonutSpawnLineY),
        CRUMBTRAIL_FIELD(TimeBombSpawnLineY),
        CRUMBTRAIL_FIELD(MysterySpawnLineY),
        CRUMBTRAIL_FIELD(ChameleonSpawnLineY),
        CRUMBTRAIL_FIELD(KeySpawnLineY),
        CRUMBTRAIL_FIELD(appearColor),
        CRUMBTRAIL_FIELD(scoreStar1),
        CRUMBTRAIL_FIELD(scoreStar2),
        CRUMBTRAIL_FIELD(scoreStar3),
        CRUMBTRAIL_FIELD(limit_Move),
        CRUMBTRAIL_FIELD(missionType),
        CRUMBTRAIL_FIELD(isOrderNMission),
        CRUMBTRAIL_FIELD(isOrderSMission),
        CRUMBTRAIL_FIELD(isWaferMission),
        CRUMBTRAIL_FIELD(isFoodMission),
        CRUMBTRAIL_FIELD(isBearMission),
        CRUMBTRAIL_FIELD(isIceCreamMission),
        CRUMBTRAIL_FIELD(isJamMission),
        CRUMBTRAIL_FIELD(isScoreMission),
        CRUMBTRAIL_FIELD(missionInfo),
        CRUMBTRAIL_FIELD(food_MaxExist),
        CRUMBTRAIL_FIELD(food_Interval),
        CRUMBTRAIL_FIELD(food_SpawnCnt),
        CRUMBTRAIL_FIELD(Spiral_MinExist),
        CRUMBTRAIL_FIELD(Spiral_MaxExist),
        CRUMBTRAIL_FIELD(Spiral_Interval),
        CRUMBTRAIL_FIELD(Spiral_SpawnCnt),
        CRUMBTRAIL_FIELD(Donut_MinExist),
        CRUMBTRAIL_FIELD(Donut_MaxExist),
        CRUMBTRAIL_FIELD(Donut_Interval),
        CRUMBTRAIL_FIELD(Donut_SpawnCnt),
        CRUMBTRAIL_FIELD(TimeBomb_MinExist),
        CRUMBTRAIL_FIELD(TimeBomb_MaxExist),
        CRUMBTRAIL_FIELD(TimeBomb_Interval),
        CRUMBTRAIL_FIELD(TimeBomb_SpawnCnt),
        CRUMBTRAIL_FIELD(TimeBomb_FirstCount),
        CRUMBTRAIL_FIELD(Bear_MaxExist),
        CRUMBTRAIL_FIELD(Bear_Interval),
        CRUMBTRAIL_FIELD(IceCream_Interval),
        CRUMBTRAIL_FIELD(IceCreamCreator_Interval),
        CRUMBTRAIL_FIELD(Mystery_SettingType),
        CRUMBTRAIL_FIELD(Mystery_MinExist),
        CRUMBTRAIL_FIELD(Mystery_MaxExist),
        CRUMBTRAIL_FIELD(Mystery_Interval),
        CRUMBTRAIL_FIELD(Mystery_SpawnCnt),
        CRUMBTRAIL_FIELD(Chameleon_MinExist),
        CRUMBTRAIL_FIELD(Chameleon_MaxExist),
        CRUMBTRAIL_FIELD(Chameleon_Interval),
        CRUMBTRAIL_FIELD(Chameleon_SpawnCnt),
        CRUMBTRAIL_FIELD(Key_MinExist),
        CRUMBTRAIL_FIELD(Key_MaxExist),
        CRUMBTRAIL_FIELD(Key_Interval),
        CRUMBTRAIL_FIELD(Key_SpawnCnt),
        CRUMBTRAIL_FIELD(S_Tree_SettingType),
        CRUMBTRAIL_NULLABLE_FIELD(JewelTreeItem),
        CRUMBTRAIL_NULLABLE_FIELD(JewelTreeItemColor),
    };
    return kFields;
}

}  // namespace crumbtrail
