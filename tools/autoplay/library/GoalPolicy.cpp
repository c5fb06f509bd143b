// A player who looks one move ahead and takes the one that does most for the goals.

#include "autoplay/library/Moves.h"
#include "engine/missions/MissionManager.h"

namespace crumbtrail::autoplay {
namespace {

// What things are worth, against 1 for a piece that no goal asks for.
constexpr float kForGoal = 8;
constexpr float kBlocker = 2;
constexpr float kUrgentTimeBomb = 60;  ///< Divided by its moves left.
constexpr float kFiredSpecial = 8;
constexpr float kCombination = 45;
/// By the size of a match: the special piece that it leaves.
constexpr float kLeftBehind[] = {0, 0, 0, 0, 8, 16};
/// For each row down, since a low match moves more of the board.
constexpr float kPerRow = 0.1f;

bool IsWanted(MissionKind kind) {
    return std::ranges::any_of(MissionManager::Instance->List_MsInfo_PC, [kind](const MissionInfo& goal) {
        return goal.kind == kind && goal.count > 0;
    });
}

float WorthIf(MissionKind kind, float otherwise) {
    return IsWanted(kind) ? kForGoal : otherwise;
}

MissionKind GoalOf(PanelType type) {
    switch (type) {
        case PanelType::Bread_Block: return MissionKind::Bread;
        case PanelType::Lolly_Cage: return MissionKind::LollyCage;
        case PanelType::Ice_Cage: return MissionKind::IceCage;
        case PanelType::Cracker: return MissionKind::Cracker;
        case PanelType::S_Tree: return MissionKind::S_Tree;
        case PanelType::Wafer_floor: return MissionKind::Wafer;
        case PanelType::IceCream_Block: return MissionKind::IceCream;
        case PanelType::Stele_Hide: return MissionKind::Stele;
        default: return MissionKind::None;
    }
}

float WorthOfPanel(const Board& cell, bool fromNextDoor) {
    if (cell.m_ListPanel.empty()) return 0;
    const Panel& top = *cell.m_ListPanel.back();
    if (!top.PanelBrust || top.Defence < 1 || (fromNextDoor && !top.ArountBrust)) return 0;
    return WorthIf(GoalOf(top.m_PanelType), kBlocker);
}

float WorthOfPiece(const Item& piece) {
    switch (piece.m_ItemType) {
        case ItemType::Normal: return WorthIf(static_cast<MissionKind>(piece.m_Color), 1);
        case ItemType::Donut: return WorthIf(MissionKind::Donut, kBlocker);
        case ItemType::Spiral: return WorthIf(MissionKind::Spiral, kBlocker);
        case ItemType::JellyBear: return WorthIf(MissionKind::Bear, 1);
        case ItemType::Key: return WorthIf(MissionKind::Bottle, kBlocker);
        case ItemType::TimeBomb:
            return WorthIf(MissionKind::TimeBomb, 1) + kUrgentTimeBomb / std::max(piece.m_Value, 1);
        default: return piece.m_ItemType < ItemType::CondItem_Last ? kFiredSpecial : 1;
    }
}

bool LiesBelowFood(const Board& cell) {
    const Board* source = cell.GetDropBoard();
    for (int steps = 0; source && steps < kCellCount; ++steps, source = source->GetDropBoard()) {
        if (source->m_Item && IsFood(source->m_Item->m_ItemType)) return true;
    }
    return false;
}

float WorthOfBurst(const Board& cell) {
    float worth = WorthOfPanel(cell, false) + kPerRow * cell.Y;
    if (!cell.IsNowItemBrust()) return worth;
    worth += WorthOfPiece(*cell.m_Item) + (LiesBelowFood(cell) ? kForGoal : 0);
    for (const Board* neighbour : cell.Sides()) {
        if (!neighbour) continue;
        worth += neighbour->IsItemArountBrust() ? WorthOfPiece(*neighbour->m_Item)
                                                : WorthOfPanel(*neighbour, true);
    }
    return worth;
}

float WorthOfMatch(const Board::List& cells) {
    const bool spreadsJam = IsWanted(MissionKind::Jam) && std::ranges::any_of(cells, &Board::m_IsJamBoard);
    float worth = kLeftBehind[std::min(cells.size(), std::size(kLeftBehind) - 1)];
    for (const Board* cell : cells)
        worth += WorthOfBurst(*cell) + (spreadsJam && !cell->m_IsJamBoard ? kForGoal : 0);
    return worth;
}

float WorthOf(const Offer& offer) {
    Board& from = *MatchManager::Instance->m_ListBoard[offer.move.from];
    Board& to = *MatchManager::Instance->m_ListBoard[offer.move.to];
    if (offer.move.kind == Move::Kind::Combination)
        return kCombination + WorthOfPiece(*from.m_Item) + WorthOfPiece(*to.m_Item);
    // A jump costs no move, so it comes before any other.
    if (offer.move.kind == Move::Kind::Jump)
        return 10 * kCombination + WorthOfMatch(to.GetBoardAround(1, false));

    std::swap(from.m_Item, to.m_Item);
    const float worth = WorthOfMatch(offer.atTo) + WorthOfMatch(offer.atFrom);
    std::swap(from.m_Item, to.m_Item);
    return worth;
}

}  // namespace

Move ChooseForGoals(const std::vector<Offer>& offers, RandomStream& random) {
    Move best;
    float bestWorth = -1;
    for (const Offer& offer : offers) {
        const float worth = WorthOf(offer) + random.Float(0, kPerRow);  // Chance settles ties.
        if (worth > bestWorth) std::tie(best, bestWorth) = std::pair(offer.move, worth);
    }
    return best;
}

}  // namespace crumbtrail::autoplay
