/*
 * Builds the messages and cell arithmetic that the stage checks share. A refusal is a thrown
 * `DataError`, so checking stops at the first one.
 */
#include "foundation/stage/checks/CheckParts.h"

#include <fmt/core.h>

#include "foundation/common/DataError.h"

namespace crumbtrail::checks {

void Refuse(std::string_view field, std::string_view reason) {
    throw DataError(fmt::format("{}: {}", field, reason));
}

void RefuseRange(std::string_view field, std::int64_t value, std::int64_t lowest, std::int64_t highest) {
    Refuse(field, fmt::format("{} is out of range ({} to {})", value, lowest, highest));
}

std::string CellName(int cell) {
    return fmt::format("({},{})", CellX(cell), CellY(cell));
}

std::string PanelField(const Stage& stage, int cell, const PanelData& panel) {
    // The index comes from pointer subtraction, so `panel` must be the element in this cell's
    // `listinfo` itself, not a copy.
    return fmt::format("panels[{}].listinfo[{}]", cell, &panel - stage.panels[cell].listinfo.data());
}

std::optional<int> Neighbour(int cell, int dx, int dy) {
    if (!IsOnBoard(CellX(cell) + dx, CellY(cell) + dy)) return std::nullopt;
    // Passing a difference, which may be negative, works only while `CellIndex` is linear.
    return cell + CellIndex(dx, dy);
}

}  // namespace crumbtrail::checks
