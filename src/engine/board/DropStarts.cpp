/*
 * Finds the cells at the downstream ends of the drop chains. FindDropStarts picks the heads, cells
 * without a plain source, and FindListDropBoards walks down from each one. In a column of eight
 * falling straight down, only the top cell is a head and the bottom one is the result.
 */
#include "engine/board/DropStarts.h"

#include <bitset>

namespace crumbtrail {
namespace {

using Path = std::bitset<kCellCount>;

bool IsBranch(const Board& cell) {
    return cell.PossibleDrop_Dirs.size() > 1;
}

void AddOnce(Board::List& list, Board* cell) {
    if (std::ranges::count(list, cell) == 0) list.push_back(cell);
}

/// The downstream ends of the chain from `cell`. `visited` stops the walk where warps lead back into it.
Board::List FindListDropBoards(Board& cell, Path& visited) {
    visited.set(cell.Index());
    Board::List ends;
    const auto follow = [&](Board& next) {
        if (visited.test(next.Index())) return;
        for (Board* end : FindListDropBoards(next, visited)) AddOnce(ends, end);
    };
    for (int side = 0; side < 4; ++side) {
        Board* next = cell[side];
        if (!next || next->IsPanelFixed()) continue;
        if (IsBranch(*next)) {
            // The walk stops at a branch, which FindDropStarts adds by itself.
            if (std::ranges::count(next->PossibleDrop_Dirs, cell.Drop_Dir()) > 0) AddOnce(ends, &cell);
        } else if (next->Drop() == &cell) {
            const bool sameWay = next->Drop_Dir() == cell.Drop_Dir();
            if ((next->m_IsWarpOutBoard && !sameWay) || (cell.m_IsWarpInBoard && sameWay)) continue;
            if (next->m_IsWarpOutBoard) AddOnce(ends, &cell);
            follow(*next);
        }
    }
    if (cell.m_WarpOutBoard && !cell.m_WarpOutBoard->IsPanelFixed()) follow(*cell.m_WarpOutBoard);
    // Nothing lies further down, so the cell is its own end and the result is never empty.
    if (ends.empty()) ends.push_back(&cell);
    return ends;
}

}  // namespace

Board::List FindDropStarts(const Board::List& cells) {
    Board::List starts;
    for (Board* cell : cells) {
        if (cell->IsPanelFixed()) continue;
        if (IsBranch(*cell)) AddOnce(starts, cell);
        const Board* source = cell->Drop();
        // A cell with a plain source is reached from its chain's head.
        if (source && !source->IsPanelFixed() && !IsBranch(*source)) continue;
        Path visited;
        for (Board* end : FindListDropBoards(*cell, visited)) AddOnce(starts, end);
    }
    return starts;
}

}  // namespace crumbtrail
