#pragma once

#include <optional>

#include "foundation/stage/Grid.h"
#include "foundation/stage/StageEnums.h"

namespace crumbtrail {

/// The rectangle of cells that a cake, jewel tree or stele covers, from its top-left cell.
struct Footprint {
    int width = 0;
    int height = 0;

    constexpr int CellCount() const { return width * height; }
    constexpr bool FitsAt(int origin) const {
        return IsOnBoard(CellX(origin) + width - 1, CellY(origin) + height - 1);
    }
    /// The index of its `part`th cell, row by row.
    constexpr int Cell(int origin, int part) const { return origin + CellIndex(part % width, part / width); }
    constexpr bool Covers(int origin, int cell) const {
        const int x = CellX(cell) - CellX(origin);
        const int y = CellY(cell) - CellY(origin);
        return x >= 0 && x < width && y >= 0 && y < height;
    }
};

/// The footprint of a cake or a jewel tree, whose parts `_A` to `_D` lie row by row.
inline constexpr Footprint kQuarteredFootprint{2, 2};

/// The footprint of a stele whose defence is `shape`; nothing if that is no `SteleType`.
constexpr std::optional<Footprint> SteleFootprint(int shape) {
    switch (static_cast<SteleType>(shape)) {
        case SteleType::Stele_2X1: return Footprint{2, 1};
        case SteleType::Stele_1X2: return Footprint{1, 2};
        case SteleType::Stele_2X2: return Footprint{2, 2};
        case SteleType::Stele_3X2: return Footprint{3, 2};
        case SteleType::Stele_2X3: return Footprint{2, 3};
    }
    return std::nullopt;
}

}  // namespace crumbtrail
