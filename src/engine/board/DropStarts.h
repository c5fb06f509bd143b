#pragma once

#include "engine/board/Board.h"

namespace crumbtrail {

/// The cells at which the gravity pass starts on a stage that marks none: every cell with several sides, and
/// the downstream end of every chain of the others, followed through warps.
Board::List FindDropStarts(const Board::List& cells);

}  // namespace crumbtrail
