#pragma once

#include <vector>

#include "compose/library/Source.h"
#include "foundation/stage/Stage.h"

namespace crumbtrail::compose {

/// The colours in play, in the order in which goals, crackers and rings take them.
using Palette = std::vector<ColorType>;

/// Puts what the layer shows on the stage. The layer "board" comes first, and "Food" needs the goals.
/// Throws a `DataError` for a name or a mark that means nothing.
void Paint(Stage& stage, const Layer& layer, const Palette& palette);

/// Adds a panel at its depth in the cell's stack.
PanelData& AddPanel(Stage& stage, int cell, PanelType type, int defence = -1, int value = 0);

}  // namespace crumbtrail::compose
