#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json/JsonField.h"
#include "foundation/stage/Grid.h"
#include "foundation/stage/StageEnums.h"

namespace crumbtrail {

/// The colours that a stage can have in play, `RED` to `ORANGE`.
inline constexpr int kColorCount = 6;
/// The pieces that a jewel tree makes at a time.
inline constexpr int kJewelTreeItemCount = 4;

/// One cell of a conveyor belt.
struct ConveyerBeltInfo {
    ConveyerBeltType Type = ConveyerBeltType::Start;
    ConveyerBeltDir Dir_In = ConveyerBeltDir::Left;
    ConveyerBeltDir Dir_Out = ConveyerBeltDir::Left;
    int WaropIndex = 0;  ///< Pairs the end of a belt with the start where its pieces come back.

    bool operator==(const ConveyerBeltInfo&) const = default;
    static JsonFields<ConveyerBeltInfo> Fields();
};

/// One panel of a cell.
struct PanelData {
    PanelType paneltype{};
    int defence = 0;  ///< Layers; for a cracker or ring its `ColorType`, for a stele its `SteleType`.
    int value = 0;    ///< A warp's pair number; for a stele the index of its top-left cell.
    std::optional<std::string> addData;  ///< For a conveyor, its `ConveyerBeltInfo` as JSON text.

    /// Reads `addData`. Throws a `DataError` if it is no belt record, which a checked stage rules out.
    ConveyerBeltInfo BeltInfo() const;
    void SetBeltInfo(const ConveyerBeltInfo& info);

    bool operator==(const PanelData&) const = default;
    static JsonFields<PanelData> Fields();
};

/// The panels of one cell, bottom first.
struct Pannels {
    std::vector<PanelData> listinfo;

    /// The lowest panel of that kind, or null.
    const PanelData* Find(PanelType type) const;

    bool operator==(const Pannels&) const = default;
    static JsonFields<Pannels> Fields();
};

/// One goal of a stage.
struct MissionInfo {
    MissionType type = MissionType::OrderN;
    MissionKind kind = MissionKind::None;
    int count = 0;

    void Copy(const MissionInfo& other) { *this = other; }

    bool operator==(const MissionInfo&) const = default;
    static JsonFields<MissionInfo> Fields();
};

template <typename Array>
constexpr Array FilledWith(typename Array::value_type value) {
    Array array{};
    array.fill(value);
    return array;
}

/// One stage, as its file holds it. Play changes its own copy (the moves left, the goals) and never saves it.
struct Stage {
    template <typename T>
    using PerCell = std::array<T, kCellCount>;
    /// A flag for each column or each row.
    using Lines = std::array<bool, kBoardSize>;
    using JewelItems = std::array<ItemType, kJewelTreeItemCount>;
    using JewelColors = std::array<ColorType, kJewelTreeItemCount>;
    static constexpr Lines kEveryLine = FilledWith<Lines>(true);

    /// Per cell, the sides that it may be fed from; the first is in use at the start.
    std::vector<std::vector<DROP_DIR>> DropDirs;
    /// Off: every cell is fed from above and the row spawn flags are ignored.
    bool isUseGravity = false;
    PerCell<Pannels> panels;
    PerCell<ItemType> items = FilledWith<PerCell<ItemType>>(ItemType::Normal);
    PerCell<ColorType> colors{};
    /// Cells whose pieces pulse until the first move.
    std::vector<int> focus;

    // The columns where each kind of piece may enter the board.
    Lines defaultSpawnLine{};
    Lines foodSpawnLine{};
    Lines SpiralSpawnLine{};
    Lines DonutSpawnLine{};
    Lines TimeBombSpawnLine{};
    Lines MysterySpawnLine{};
    Lines ChameleonSpawnLine{};
    Lines KeySpawnLine{};

    // The same by row; a stage without gravity is saved without them. Play reads only the first, through
    // `IsSpawnRow`; the editor keeps the others.
    std::optional<Lines> defaultSpawnLineY = kEveryLine;
    std::optional<Lines> foodSpawnLineY = kEveryLine;
    std::optional<Lines> SpiralSpawnLineY = kEveryLine;
    std::optional<Lines> DonutSpawnLineY = kEveryLine;
    std::optional<Lines> TimeBombSpawnLineY = kEveryLine;
    std::optional<Lines> MysterySpawnLineY = kEveryLine;
    std::optional<Lines> ChameleonSpawnLineY = kEveryLine;
    std::optional<Lines> KeySpawnLineY = kEveryLine;

    /// Entry i: the colour i + 1 is in play.
    std::array<bool, kColorCount> appearColor{};
    std::int64_t scoreStar1 = 0;
    std::int64_t scoreStar2 = 0;
    std::int64_t scoreStar3 = 0;
    int limit_Move = 0;

    MissionType missionType = MissionType::OrderN;
    // Goals of a type count only while its flag is on.
    bool isOrderNMission = false;
    bool isOrderSMission = false;
    bool isWaferMission = false;
    bool isFoodMission = false;
    bool isBearMission = false;
    bool isIceCreamMission = false;
    bool isJamMission = false;
    bool isScoreMission = false;
    std::vector<MissionInfo> missionInfo;

    // Spawn rules. A batch of `SpawnCnt` pieces enters every `Interval` moves, up to `MaxExist` on the board;
    // with fewer than `MinExist` there, the batch size is no limit.
    int food_MaxExist = 0;
    int food_Interval = 0;
    int food_SpawnCnt = 0;
    int Spiral_MinExist = 0;
    int Spiral_MaxExist = 0;
    int Spiral_Interval = 0;
    int Spiral_SpawnCnt = 0;
    int Donut_MinExist = 0;
    int Donut_MaxExist = 0;
    int Donut_Interval = 0;
    int Donut_SpawnCnt = 0;
    int TimeBomb_MinExist = 0;
    int TimeBomb_MaxExist = 0;
    int TimeBomb_Interval = 0;
    int TimeBomb_SpawnCnt = 0;
    int TimeBomb_FirstCount = 15;
    int Bear_MaxExist = 0;
    int Bear_Interval = 0;
    int IceCream_Interval = 1;
    int IceCreamCreator_Interval = 1;
    MysterySettingType Mystery_SettingType = MysterySettingType::Mystery_Basic;
    int Mystery_MinExist = 0;
    int Mystery_MaxExist = 0;
    int Mystery_Interval = 0;
    int Mystery_SpawnCnt = 0;
    int Chameleon_MinExist = 0;
    int Chameleon_MaxExist = 0;
    int Chameleon_Interval = 0;
    int Chameleon_SpawnCnt = 0;
    int Key_MinExist = 0;
    int Key_MaxExist = 0;
    int Key_Interval = 0;
    int Key_SpawnCnt = 0;

    S_TreeSettingType S_Tree_SettingType = S_TreeSettingType::Basic;
    JewelItems JewelTreeItem = FilledWith<JewelItems>(ItemType::Line_X);
    JewelColors JewelTreeItemColor = FilledWith<JewelColors>(ColorType::Rnd);

    /// Makes `U` the first side of every cell.
    void CreateGravity();
    /// Whether the row flags let pieces enter in row `y`.
    bool IsSpawnRow(int y) const { return !isUseGravity || !defaultSpawnLineY || (*defaultSpawnLineY)[y]; }

    bool operator==(const Stage&) const = default;
    static JsonFields<Stage> Fields();
};

}  // namespace crumbtrail
