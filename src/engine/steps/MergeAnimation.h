#pragma once

#include "engine/board/Board.h"

namespace crumbtrail {

/// Shows the pieces of a match flying together: into a hungry jelly monster among them, which eats them, or
/// else into `target`, the cell of a special shape, with `sound`. What flies are copies; the real pieces
/// burst unseen.
void specialEffect(const Board::List& match, Board* target, const char* sound);

}  // namespace crumbtrail
