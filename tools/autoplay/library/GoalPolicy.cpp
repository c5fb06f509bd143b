// A player who looks one move ahead and takes the one that does most for the goals.

#include "autoplay/library/Moves.h"
#include "engine/missions/MissionManager.h"

namespace crumbtrail::autoplay {
namespace {

// What things are worth, against 1 for a piece that no goal asks for.
constexpr float kForGoal = 8;
constexpr float kBlocker = 2;
constexpr float kUrgentTimeBomb = 60;  ///< Divided by its moves left.
constexpr float kFeedsMonster = 3;     ///< For each piece that it eats.
constexpr float kCombination = 45;
/// A special piece that a match leaves: a butterfly, a line, a bomb or cross, a rainbow.
constexpr float kButterfly = 8, kLine = 12, kCrossing = 16, kRainbow = 28;
/// What a new special piece gains by lying beside another, ready to be combined.
constexpr float kPairedUp = 14;
/// A special piece that a goal asks for takes several moves to come by.
constexpr float kWantedSpecial = 30;
/// What a blast hits counts for less than what a match takes: it uses up a piece that could wait.
constexpr float kBlastShare = 0.6f;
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

MissionKind GoalOf(ItemType special) {
    switch (special) {
        case ItemType::Line_X:
        case ItemType::Line_Y: return MissionKind::Line;
        case ItemType::Line_C: return MissionKind::Cross;
        case ItemType::Bomb: return MissionKind::Bomb;
        case ItemType::Rainbow: return MissionKind::Rainbow;
        default: return MissionKind::None;
    }
}

float BonusIfWanted(ItemType special) {
    return IsWanted(GoalOf(special)) ? kWantedSpecial : 0;
}

bool IsSpecial(const Board* cell) {
    return cell && cell->m_Item && cell->m_Item->m_ItemType > ItemType::Normal &&
           cell->m_Item->m_ItemType < ItemType::CondItem_Last;
}

/// `nextDoor` is the piece whose burst beside the cell hits it; null for a direct hit.
float WorthOfPanel(const Board& cell, const Item* nextDoor) {
    if (cell.m_ListPanel.empty()) return 0;
    const Panel& top = *cell.m_ListPanel.back();
    if (!top.PanelBrust || top.Defence < 1 || (nextDoor && !top.ArountBrust)) return 0;
    if (nextDoor && top.m_PanelType == PanelType::Cracker && ColorType{top.Defence} != nextDoor->m_Color)
        return 0;
    return WorthIf(GoalOf(top.m_PanelType), kBlocker);
}

float WorthOfPiece(const Item& piece) {
    switch (piece.m_ItemType) {
        case ItemType::Normal: return WorthIf(static_cast<MissionKind>(piece.m_Color), 1);
        case ItemType::Donut: return WorthIf(MissionKind::Donut, kBlocker);
        case ItemType::Spiral: return WorthIf(MissionKind::Spiral, kBlocker);
        case ItemType::JellyBear: return 2 * WorthIf(MissionKind::Bear, 1);
        case ItemType::Key: return 3 * WorthIf(MissionKind::Bottle, kBlocker);
        case ItemType::TimeBomb:
            return WorthIf(MissionKind::TimeBomb, 1) + kUrgentTimeBomb / std::max(piece.m_Value, 1);
        default: return 1 + BonusIfWanted(piece.m_ItemType);
    }
}

bool LiesBelowFood(const Board& cell) {
    const Board* source = cell.GetDropBoard();
    for (int steps = 0; source && steps < kCellCount; ++steps, source = source->GetDropBoard()) {
        if (source->m_Item && IsFood(source->m_Item->m_ItemType)) return true;
    }
    return false;
}

/// What a direct hit on the cell does for the goals, when it comes from jam or not.
float WorthOfHit(const Board& cell, bool fromJam) {
    float worth = WorthOfPanel(cell, nullptr);
    if (fromJam && !cell.m_IsJamBoard && cell.IsJamPanelPossible()) worth += WorthIf(MissionKind::Jam, 0);
    if (cell.IsNowItemBrust()) worth += WorthOfPiece(*cell.m_Item) + (LiesBelowFood(cell) ? kForGoal : 0);
    return worth;
}

template <typename Reaches>
float WorthOfBlast(const Board& centre, Reaches reaches) {
    float worth = 0;
    for (const Board* cell : MatchManager::Instance->m_ListBoard) {
        if (cell != &centre && reaches(*cell, std::abs(cell->X - centre.X), std::abs(cell->Y - centre.Y)))
            worth += WorthOfHit(*cell, centre.m_IsJamBoard);
    }
    return kBlastShare * worth;
}

/// What the piece on the cell sets off when it is matched.
float WorthOfFiring(const Board& cell) {
    switch (cell.m_Item->m_ItemType) {
        case ItemType::Butterfly: return kForGoal;
        case ItemType::Line_X: return WorthOfBlast(cell, [](const Board&, int, int dy) { return dy == 0; });
        case ItemType::Line_Y: return WorthOfBlast(cell, [](const Board&, int dx, int) { return dx == 0; });
        case ItemType::Line_C:
            return WorthOfBlast(cell, [](const Board&, int dx, int dy) { return dx == dy; });
        case ItemType::Bomb:
            return WorthOfBlast(cell, [](const Board&, int dx, int dy) { return dx < 2 && dy < 2; });
        default: return 0;
    }
}

/// The special piece that a match leaves on its last cell, and its worth.
std::pair<ItemType, float> LeftBehind(const Board::List& cells) {
    const Board& centre = *cells.back();
    const auto inRow = std::ranges::count(cells, centre.Y, &Board::Y);
    const auto inColumn = std::ranges::count(cells, centre.X, &Board::X);
    if (std::max(inRow, inColumn) >= 5) return {ItemType::Rainbow, kRainbow};
    if (std::min(inRow, inColumn) >= 3) {
        const auto beside = std::ranges::count_if(cells, [&](const Board* cell) {
            return std::abs(cell->X - centre.X) + std::abs(cell->Y - centre.Y) == 1;
        });
        return {beside == 2 ? ItemType::Bomb : ItemType::Line_C, kCrossing};
    }
    if (std::max(inRow, inColumn) == 4) return {ItemType::Line_X, kLine};
    return cells.size() > 3 ? std::pair(ItemType::Butterfly, kButterfly) : std::pair(ItemType::Normal, 0.f);
}

float WorthOfMatch(const Board::List& cells) {
    if (cells.empty()) return 0;
    auto [special, worth] = LeftBehind(cells);
    worth += BonusIfWanted(special);
    if (special != ItemType::Normal && std::ranges::any_of(cells.back()->Sides(), IsSpecial))
        worth += kPairedUp;
    const bool onJam = std::ranges::any_of(cells, &Board::m_IsJamBoard);
    for (const Board* cell : cells) {
        worth += WorthOfHit(*cell, onJam) + kPerRow * cell->Y;
        if (cell->Holds(ItemType::JellyMon)) worth += kFeedsMonster * (cells.size() - 1);
        if (!cell->IsNowItemBrust()) continue;
        worth += WorthOfFiring(*cell);
        for (const Board* neighbour : cell->Sides()) {
            if (!neighbour) continue;
            worth += neighbour->IsItemArountBrust() ? WorthOfPiece(*neighbour->m_Item)
                                                    : WorthOfPanel(*neighbour, cell->m_Item);
        }
    }
    return worth;
}

float WorthOfCombination(const Board& from, const Board& to) {
    const float pieces = WorthOfPiece(*from.m_Item) + WorthOfPiece(*to.m_Item);
    if (IsSpecial(&from) && IsSpecial(&to))
        return kCombination + pieces + WorthOfFiring(from) + WorthOfFiring(to);
    if (from.Holds(ItemType::Ghost) || to.Holds(ItemType::Ghost)) return kCombination;
    const ColorType color = (from.Holds(ItemType::Rainbow) ? to : from).m_Item->m_Color;
    return pieces + WorthOfBlast(to, [color](const Board& cell, int, int) {
               return cell.m_Item && cell.m_Item->m_Color == color;
           });
}

float WorthOf(const Offer& offer) {
    Board& from = *MatchManager::Instance->m_ListBoard[offer.move.from];
    Board& to = *MatchManager::Instance->m_ListBoard[offer.move.to];
    if (offer.move.kind == Move::Kind::Combination) return WorthOfCombination(from, to);
    // A jump costs no move, so it comes before any other.
    if (offer.move.kind == Move::Kind::Jump)
        return 100 * kCombination +
               WorthOfBlast(to, [](const Board&, int dx, int dy) { return dx < 2 && dy < 2; });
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
