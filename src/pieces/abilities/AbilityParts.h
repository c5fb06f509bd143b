#pragma once

#include "engine/board/Board.h"

/// The small moves that the abilities are made of.
namespace crumbtrail::abilities {

inline constexpr float kLightShake = 0.02f, kMediumShake = 0.03f, kHardShake = 0.05f;

/// The two pieces of the last swap and their cells, taken at once because the next swap replaces them. The
/// dragged piece A is shown on top of B.
struct SwapPair {
    ItemRef a = Item::Swap_A.Get(), b = Item::Swap_B.Get();
    Board* cellA = a->m_Board;
    Board* cellB = b->m_Board;

    Board* Other(const Board* cell) const { return cell == cellA ? cellB : cellA; }
};

/// Lets a piece of a pair finish with its score and without an ability of its own. Nothing happens to one
/// that is bursting or gone.
inline void Spend(const ItemRef& piece) {
    if (piece) piece->m_Board->CombineBrust(ItemType::None);
}

inline void RangeHit(Board* cell, ItemType type) {
    cell->Brust(true, 0, true, false, type);
}

/// Range hits, which spread jam if `source` has some.
inline void HitAll(const Board::List& cells, const Board* source, ItemType type) {
    for (Board* cell : cells) {
        RangeHit(cell, type);
        if (source->m_IsJamBoard) cell->JamPanelCreate(0);
    }
}

/// Hits the rings 1 to `range` around a cell, with a pause after each.
inline Routine HitRings(Board* centre, int range, ItemType type, float pause) {
    for (int ring = 1; ring <= range; ++ring) {
        HitAll(centre->GetBoardAround(ring, true), centre, type);
        co_await Seconds{pause};
    }
}

/// A hit that is not scored as part of the combo. The piece counts as bursting during the delay.
inline void PlainHit(Board* cell, float delay = 0) {
    cell->Brust(false, delay, true, false, ItemType::None);
}

inline void ComboHit(Board* cell) {
    cell->Brust(false, 0, true, true, ItemType::None);
}

inline void BringForward(Item& piece, float depth) {
    piece.Object().SetLocalZ(piece.Object().LocalPosition().z - depth);
}

}  // namespace crumbtrail::abilities
