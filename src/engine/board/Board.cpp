// A cell's place, its neighbours and the match searches around it.

#include "engine/board/Board.h"

#include "engine/match/MatchManager.h"

namespace crumbtrail {
namespace {

// Tells where a cell lies relative to its feed, lists the cells around it and finds partners of
// the same colour. The match searches rest on `CheckColorMatch`, which judges a neighbour by its
// piece, its panels and its burst and fall flags. Straight lines go through `FindRun` and squares
// through `kSquares`; `FindMatchesAround` merges both in lists that the cell owns. Apart from
// those lists and the index of the side in use, nothing on the cell changes here.
struct Beside {
    SQR_DIR left, right;
};
/// By `DROP_DIR`: left and right as a falling piece's source sees them.
constexpr Beside kBesideSource[] = {{SQR_DIR::LEFT, SQR_DIR::RIGHT},
                                    {SQR_DIR::RIGHT, SQR_DIR::LEFT},
                                    {SQR_DIR::BOTTOM, SQR_DIR::TOP},
                                    {SQR_DIR::TOP, SQR_DIR::BOTTOM}};

// Each square is two sides and the corner between them. The order is the order of preference,
// since `FindMatchesSquare` stops at the first complete one.
constexpr std::array<SQR_DIR, 3> kSquares[] = {{SQR_DIR::TOP, SQR_DIR::LEFT, SQR_DIR::TOPLEFT},
                                               {SQR_DIR::TOP, SQR_DIR::RIGHT, SQR_DIR::TOPRIGHT},
                                               {SQR_DIR::BOTTOM, SQR_DIR::LEFT, SQR_DIR::BOTTOMLEFT},
                                               {SQR_DIR::BOTTOM, SQR_DIR::RIGHT, SQR_DIR::BOTTOMRIGHT}};

// `least` counts both arms together: one partner on the left and one on the right satisfy 2, a
// lone partner leaves the list empty. The cell's own `Match` flag is not tested here.
void FindRun(const Board& cell, SQR_DIR first, SQR_DIR second, std::size_t least, Board::List& list) {
    list.clear();
    if (!cell.m_Item) return;
    cell.FindMatches_Dir_Recursive(cell.m_Item->m_Color, list, first);
    cell.FindMatches_Dir_Recursive(cell.m_Item->m_Color, list, second);
    if (list.size() < least) list.clear();
}

}  // namespace

Board* Board::operator[](int side) const {
    return side >= 0 && side < 4 ? std::array{Top(), Bottom(), Right(), Left()}[side] : nullptr;
}

// A direction that is not among the possible ones leaves the index alone, so `Drop_Dir` stays
// within the list.
void Board::SetDrop_Dir(DROP_DIR dir) {
    const auto found = std::ranges::find(PossibleDrop_Dirs, dir);
    if (found != PossibleDrop_Dirs.end())
        SeleteDropIndex = static_cast<int>(found - PossibleDrop_Dirs.begin());
}

// Steps sideways from the source, so the result is diagonal to this cell. For `DROP_DIR::List` the
// source is null and the table is not read.
Board* Board::DropLeft() const {
    return Drop() ? (*Drop())[kBesideSource[static_cast<int>(Drop_Dir())].left] : nullptr;
}

Board* Board::DropRight() const {
    return Drop() ? (*Drop())[kBesideSource[static_cast<int>(Drop_Dir())].right] : nullptr;
}

Vec3 Board::GetDropVector() const {
    switch (Drop_Dir()) {
        case DROP_DIR::D: return {0, -1, 0};
        case DROP_DIR::L: return {-1, 0, 0};
        case DROP_DIR::R: return {1, 0, 0};
        default: return {0, 1, 0};
    }
}

// The cell itself counts towards `rimit`: 3 gives this cell and at most two beyond it.
Board::List Board::GetBoardDir(SQR_DIR dir, int rimit) {
    List cells;
    for (Board* cell = this; cell && (rimit <= 0 || std::ssize(cells) < rimit); cell = (*cell)[dir]) {
        cells.push_back(cell);
    }
    return cells;
}

Board::List Board::GetBoardAround(int range, bool onlyboundary) const {
    return Square(range, 0, onlyboundary);
}

Board::List Board::GetBoardAround2X2(int range, bool onlyboundary) const {
    return Square(range, 1, onlyboundary);
}

// `extra` widens the square only towards higher X and Y: a range of 1 covers offsets -1 to 1 (3 x
// 3), and with an `extra` of 1 it covers -1 to 2 (4 x 4). Places without a cell are skipped, so
// the list may be shorter than the square.
Board::List Board::Square(int range, int extra, bool onlyboundary) const {
    const int first = -range, last = range + extra;
    List cells;
    for (int y = first; y <= last; ++y) {
        for (int x = first; x <= last; ++x) {
            if (onlyboundary && x != first && x != last && y != first && y != last) continue;
            if (Board* cell = MatchManager::Instance->GetBoard(X + x, Y + y)) cells.push_back(cell);
        }
    }
    return cells;
}

bool Board::CheckColorMatch(ColorType color, SQR_DIR dir) const {
    const Board* next = (*this)[dir];
    return next && next->m_Item && next->m_Item->m_Color == color && !next->m_ItemBrusting &&
           !next->m_DropAnim && next->IsNowItemMatch();
}

void Board::FindMatches_Dir_Recursive(ColorType color, List& countedItem, SQR_DIR dir) const {
    // Each step goes on from the cell just added, so earlier entries in the list, such as the
    // first arm of a run, do no harm.
    for (const Board* cell = this; cell->CheckColorMatch(color, dir); cell = countedItem.back()) {
        countedItem.push_back((*cell)[dir]);
    }
}

void Board::FindMatchesHorizontal(List& list) const {
    FindRun(*this, SQR_DIR::LEFT, SQR_DIR::RIGHT, 2, list);
}

void Board::FindMatchesVertical(List& list) const {
    FindRun(*this, SQR_DIR::TOP, SQR_DIR::BOTTOM, 2, list);
}

void Board::FindMatchesSquare(List& list) const {
    list.clear();
    if (!m_Item) return;
    for (const auto& square : kSquares) {
        if (!std::ranges::all_of(square,
                                 [this](SQR_DIR dir) { return CheckColorMatch(m_Item->m_Color, dir); }))
            continue;
        for (const SQR_DIR dir : square) list.push_back((*this)[dir]);
        return;
    }
}

const Board::List& Board::FindMatchesAround(int matches) {
    MatchItemList.clear();
    if (!IsItemMatch()) return MatchItemList;
    const auto collect = [this] {
        // A cell can be in a line and in the square as well; it is kept once, where it was first
        // found.
        for (Board* cell : TempList) {
            if (std::ranges::count(MatchItemList, cell) == 0) MatchItemList.push_back(cell);
        }
    };
    // `TempList` is scratch space that each search clears, so it must be collected before the next
    // search.
    FindRun(*this, SQR_DIR::LEFT, SQR_DIR::RIGHT, matches, TempList);
    collect();
    FindRun(*this, SQR_DIR::TOP, SQR_DIR::BOTTOM, matches, TempList);
    collect();
    FindMatchesSquare(TempList);
    collect();
    return MatchItemList;
}

}  // namespace crumbtrail
