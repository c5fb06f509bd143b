#pragma once

// What the sources of the stage checks share.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/stage/Stage.h"

namespace crumbtrail::checks {

[[noreturn]] void Refuse(std::string_view field, std::string_view reason);
[[noreturn]] void RefuseRange(std::string_view field, std::int64_t value, std::int64_t lowest,
                              std::int64_t highest);

/// "(x,y)"
std::string CellName(int cell);
/// The path of a panel in the stage file.
std::string PanelField(const Stage& stage, int cell, const PanelData& panel);
/// The cell that lies `dx` columns and `dy` rows away, unless that is off the board.
std::optional<int> Neighbour(int cell, int dx, int dy);

template <typename Visit>
void ForEachPanel(const Stage& stage, Visit visit) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        for (const PanelData& panel : stage.panels[cell].listinfo) visit(cell, panel);
    }
}

/// Defences, whole cakes, jewel trees and steles, and belts that carry every piece somewhere.
void CheckPanels(const Stage& stage);
/// Every cell has a side to be fed from, and no piece would fall in a circle.
void CheckGravity(const Stage& stage);

}  // namespace crumbtrail::checks
