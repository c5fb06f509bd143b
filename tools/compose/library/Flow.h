#pragma once

#include <optional>
#include <vector>

#include "foundation/stage/Stage.h"

namespace crumbtrail::compose {

/// Whether the panel stays for good and never holds a piece.
bool IsFixture(PanelType type);
bool IsDispenser(PanelType type);

/// Whether the cell can hold a piece once everything breakable is gone. False off the board.
bool IsOpen(const Stage& stage, int x, int y);

/// The open cells that pass their pieces on to no other.
std::vector<int> FindChainEnds(const Stage& stage);

/// An open cell that no piece can reach, or that lies in no line of three.
std::optional<int> FindDeadCell(const Stage& stage);

}  // namespace crumbtrail::compose
