#pragma once

namespace crumbtrail {

/// The board is a square of cells: x from the left, y from the top, numbered row by row.
inline constexpr int kBoardSize = 9;
inline constexpr int kCellCount = kBoardSize * kBoardSize;

constexpr int CellIndex(int x, int y) {
    return x + kBoardSize * y;
}

constexpr int CellX(int index) {
    return index % kBoardSize;
}

constexpr int CellY(int index) {
    return index / kBoardSize;
}

constexpr bool IsOnBoard(int x, int y) {
    return x >= 0 && x < kBoardSize && y >= 0 && y < kBoardSize;
}

}  // namespace crumbtrail
