/*
 * Decides whether a stage, the world's stage list or a weight table can be used, and throws with
 * the name of the field at the first fault. For a stage, `CheckPlayable` begins with
 * `CheckWellFormed`, because the later checks print panel kinds and read belt records. It then
 * goes on to the stage's own numbers, goals and pieces, and ends with the checks of panels and
 * gravity. The two weight tables share one template.
 */
#include "foundation/stage/checks/StageChecks.h"

#include <algorithm>

#include <fmt/core.h>

#include "foundation/common/DataError.h"
#include "foundation/stage/ItemData.h"
#include "foundation/stage/WorldData.h"
#include "foundation/stage/checks/CheckParts.h"

namespace crumbtrail {
namespace {

using namespace checks;

/// Low enough that a row of weights adds up within an int.
constexpr int kHeaviestWeight = 1'000'000;

void CheckNotNegative(std::string_view field, std::int64_t value) {
    if (value < 0) Refuse(field, fmt::format("{} is out of range (0 or more)", value));
}

void CheckNumbers(const Stage& stage) {
// Pairs a field's value with its own name as text, so that an error names exactly the field that
// was read.
#define NUMBER(field) \
    { #field, stage.field }
// Adds the four numbers of one spawn rule: `SPAWN_RULE(Donut)` gives `Donut_MinExist`,
// `Donut_MaxExist`, `Donut_Interval` and `Donut_SpawnCnt`. A kind can be listed this way only if
// `Stage` has all four fields.
#define SPAWN_RULE(kind) \
    NUMBER(kind##_MinExist), NUMBER(kind##_MaxExist), NUMBER(kind##_Interval), NUMBER(kind##_SpawnCnt)
    const std::pair<std::string_view, std::int64_t> numbers[] = {
        NUMBER(scoreStar1),    NUMBER(scoreStar2),          NUMBER(scoreStar3),
        NUMBER(limit_Move),    NUMBER(food_MaxExist),       NUMBER(food_Interval),
        NUMBER(food_SpawnCnt), SPAWN_RULE(Spiral),          SPAWN_RULE(Donut),
        SPAWN_RULE(TimeBomb),  NUMBER(TimeBomb_FirstCount), NUMBER(Bear_MaxExist),
        NUMBER(Bear_Interval), NUMBER(IceCream_Interval),   NUMBER(IceCreamCreator_Interval),
        SPAWN_RULE(Mystery),   SPAWN_RULE(Chameleon),       SPAWN_RULE(Key),
    };
#undef SPAWN_RULE
#undef NUMBER
    for (const auto& [field, value] : numbers) CheckNotNegative(field, value);
}

void CheckGoals(const Stage& stage) {
    for (std::size_t i = 0; i < stage.missionInfo.size(); ++i) {
        const MissionInfo& goal = stage.missionInfo[i];
        CheckNotNegative(fmt::format("missionInfo[{}].count", i), goal.count);
        // `kind` is judged only for food goals; for other types it may hold anything.
        if (goal.type == MissionType::Food && !IsFood(goal.kind)) {
            Refuse(fmt::format("missionInfo[{}].kind", i),
                   fmt::format("a food goal needs a food, not {}", EnumName(goal.kind)));
        }
    }
}

bool HasPanel(const Stage& stage, PanelType type) {
    return std::ranges::any_of(stage.panels,
                               [type](const Pannels& cell) { return cell.Find(type) != nullptr; });
}

void CheckPieces(const Stage& stage) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        // `None` passes here, so a cell may be without a piece, whereas the jewel tree's list
        // below refuses it.
        if (stage.items[cell] == ItemType::CondItem_Last) {
            Refuse(fmt::format("items[{}]", cell), "CondItem_Last is no piece");
        }
    }
    // Looking for the first part is enough: a tree that lacks it passes here but is refused by
    // `CheckPanels`, which wants all the parts.
    if (!HasPanel(stage, PanelType::JewelTree_A)) return;
    for (int i = 0; i < kJewelTreeItemCount; ++i) {
        const ItemType item = stage.JewelTreeItem[i];
        if (item == ItemType::None || item == ItemType::CondItem_Last) {
            Refuse(fmt::format("JewelTreeItem[{}]", i), fmt::format("{} is no piece", EnumName(item)));
        }
    }
}

template <typename Table>
void CheckWeights(const Table& table) {
    // The loops below index by `kRows`, so the number of rows must be right before they start.
    if (table.List_Prob.size() != Table::kRows) {
        Refuse("List_Prob", fmt::format("has {} entries, needs {}", table.List_Prob.size(), Table::kRows));
    }
    for (int row = 0; row < Table::kRows; ++row) {
        for (int column = 0; column < Table::kColumns; ++column) {
            const int weight = table.List_Prob[row][column];
            // At the upper limit, even 2,147 weights add up to 2,147,000,000, just below the
            // 2,147,483,647 that a 32-bit int holds.
            if (weight < 0 || weight > kHeaviestWeight) {
                RefuseRange(fmt::format("List_Prob[{}][{}]", row, column), weight, 0, kHeaviestWeight);
            }
        }
    }
}

}  // namespace

void CheckWellFormed(const Stage& stage) {
    ForEachPanel(stage, [&stage](int cell, const PanelData& panel) {
        // A kind without a name is one that the enum does not list.
        if (EnumName(panel.paneltype).empty())
            Refuse(PanelField(stage, cell, panel) + ".paneltype", "missing");
        if (panel.paneltype != PanelType::ConveyerBelt) return;
        // The record is read only to see whether that works, and the result is dropped. The error
        // is thrown again with the panel's field in front, which `BeltInfo` cannot know.
        try {
            panel.BeltInfo();
        } catch (const DataError& error) {
            Refuse(PanelField(stage, cell, panel) + ".addData", error.what());
        }
    });
    for (std::size_t i = 0; i < stage.focus.size(); ++i) {
        const int cell = stage.focus[i];
        if (cell < 0 || cell >= kCellCount) RefuseRange(fmt::format("focus[{}]", i), cell, 0, kCellCount - 1);
    }
}

void CheckPlayable(const Stage& stage) {
    // Must stay first: `CheckPanels` calls `BeltInfo` without catching its error.
    CheckWellFormed(stage);
    if (std::ranges::count(stage.appearColor, true) == 0) Refuse("appearColor", "no colour is in play");
    if (!HasPanel(stage, PanelType::Default_Full)) Refuse("panels", "no cell has a tile (Default_Full)");
    CheckNumbers(stage);
    CheckGoals(stage);
    CheckPieces(stage);
    CheckPanels(stage);
    CheckGravity(stage);
}

void CheckPlayable(const WorldData& world) {
    if (world.m_DicMissionType.empty()) Refuse("m_DicMissionType", "lists no stage");
    for (const auto& [stage, type] : world.m_DicMissionType) {
        // The test for an empty key guards `front()`. "12" passes; "0", "012", "-3" and "1a" do
        // not.
        if (stage.empty() || stage.front() == '0' ||
            stage.find_first_not_of("0123456789") != std::string::npos) {
            Refuse("m_DicMissionType", "has a key that is no stage number");
        }
    }
}

void CheckPlayable(const MysteryData& table) {
    CheckWeights(table);
}

void CheckPlayable(const S_TreeData& table) {
    CheckWeights(table);
}

}  // namespace crumbtrail
