// Where a butterfly flies.
#include <algorithm>

#include "engine/match/MatchManager.h"
#include "engine/missions/MissionManager.h"
#include "engine/panels/bodies/CakePanel.h"
#include "pieces/abilities/AbilityManager.h"
#include "platform/scene/Random.h"

namespace crumbtrail {
namespace {

using Kind = MissionKind;

bool IsFree(const Board& cell) {
    return !cell.m_ItemBrusting && !cell.m_PanelBrusting;
}

bool IsUncaged(const Board& cell) {
    return !cell.GetPanel(PanelType::Bottle_Cage);
}

// `Holds` comes first, so callers may read `m_Item` once this has returned true.
bool OffersPiece(const Board& cell, ItemType type) {
    return cell.Holds(type) && cell.IsNowItemBrust() && IsUncaged(cell);
}

bool OffersPanel(const Board& cell, PanelType type) {
    return cell.GetPanel(type) && IsFree(cell) && IsUncaged(cell);
}

// A cell that has jam already gains nothing from more. Otherwise it must be bare, or its front
// panel must be one that bursts and has at least 1 `Defence` left. The empty test has to precede
// `front()`.
bool WantsJam(const Board& cell) {
    if (!IsFree(cell) || cell.IsPanelNeverMission() || cell.GetPanel(PanelType::Jam)) return false;
    return cell.m_ListPanel.empty() ||
           (cell.m_ListPanel.front()->PanelBrust && cell.m_ListPanel.front()->Defence >= 1);
}

/// Whether a hit on this very cell helps a goal of that kind.
bool Serves(const Board& cell, Kind kind) {
    // The cast relies on the colour goals having the same numbers as their colours in `ColorType`.
    if (kind >= Kind::Red && kind <= Kind::Orange)
        return OffersPiece(cell, ItemType::Normal) && cell.m_Item->m_Color == static_cast<ColorType>(kind);
    switch (kind) {
        case Kind::Donut: return OffersPiece(cell, ItemType::Donut);
        case Kind::Spiral: return OffersPiece(cell, ItemType::Spiral);
        case Kind::Bottle: return OffersPiece(cell, ItemType::Key);
        case Kind::TimeBomb: return OffersPiece(cell, ItemType::TimeBomb);
        case Kind::Bear: return OffersPiece(cell, ItemType::JellyBear);
        case Kind::Bread: return OffersPanel(cell, PanelType::Bread_Block);
        case Kind::IceCage: return OffersPanel(cell, PanelType::Ice_Cage);
        case Kind::Cracker: return OffersPanel(cell, PanelType::Cracker);
        case Kind::S_Tree: return OffersPanel(cell, PanelType::S_Tree);
        case Kind::IceCream: return OffersPanel(cell, PanelType::IceCream_Block);
        // Unlike the panels tested through `OffersPanel`, this one counts even under a bottle
        // cage.
        case Kind::LollyCage: return IsFree(cell) && cell.GetPanel(PanelType::Lolly_Cage);
        case Kind::Stele: return OffersPanel(cell, PanelType::Stele) && cell.GetPanel(PanelType::Stele_Hide);
        case Kind::Wafer:
            return OffersPanel(cell, PanelType::Wafer_floor) && cell.IsPanelBrustDestroy() &&
                   !cell.GetPanel(PanelType::Ring);
        case Kind::Jam: return WantsJam(cell);
        // Kinds without a case, `None` among them, are served by no cell.
        default: return false;
    }
}

/// Appends what stands in the way of the cell's food, if it has one that is free to fall.
void AddFoodWay(const Board& cell, Board::List& list) {
    if (!cell.IsItemExist() || !IsFood(cell.m_Item->m_ItemType)) return;
    if (!IsUncaged(cell) || cell.GetPanel(PanelType::Lolly_Cage)) return;
    // A cell is appended once for every food that it blocks, and a cake once for every quarter met
    // on the way. Repeats stay in the list and raise the chance of being drawn: a cell listed
    // twice among four entries is picked half the time.
    for (Board* next : cell.DropReference()) {
        if (!next || !next->IsNowBoardBrust()) continue;
        if (const auto* quarter = next->GetPanel<CakePanel>()) {
            AbilityManager::GetRemainCakeBoard(quarter->CakePanel_A, list);
        } else {
            list.push_back(next);
        }
    }
}

// A cake stands on several cells but is added from its `Cake_A` quarter alone, so its remaining
// quarters enter the list once and not once per quarter.
void AddBlocker(Board& cell, Board::List& list) {
    if (!IsFree(cell) || !cell.IsPanelBrustDestroy()) return;
    const auto* quarter = cell.GetPanel<CakePanel>();
    if (!quarter) {
        list.push_back(&cell);
    } else if (quarter->m_PanelType == PanelType::Cake_A) {
        AbilityManager::GetRemainCakeBoard(quarter, list);
    }
}

/// The goal of a floor or food that comes before all others, or `None`.
Kind LeadingGoal(const std::vector<MissionInfo>& goals, bool isJam) {
    const auto isOpen = [&goals](auto isKind) {
        return std::ranges::any_of(
            goals, [&](const MissionInfo& goal) { return goal.count > 0 && isKind(goal.kind); });
    };
    // A stele goal leads by being listed, whatever its count; the goals below must still have
    // something left to collect.
    if (std::ranges::count(goals, Kind::Stele, &MissionInfo::kind) > 0) return Kind::Stele;
    if (isOpen([](Kind kind) { return kind == Kind::Wafer; })) return Kind::Wafer;
    if (isJam && isOpen([](Kind kind) { return kind == Kind::Jam; })) return Kind::Jam;
    // One dish stands for all six, since `GetMissionTargetBoards` asks only whether the kind is a
    // food.
    if (isOpen([](Kind kind) { return IsFood(kind); })) return Kind::StrawberryCake;
    return Kind::None;
}

// Keeps these kinds out of the second round of `GetFlyTargetBoard`. An open jam goal is therefore
// passed over there too when the butterfly carries no jam.
bool MayLead(Kind kind) {
    return kind == Kind::Stele || kind == Kind::Wafer || kind == Kind::Jam || IsFood(kind);
}

}  // namespace

// Works through five rounds, each tried only if the list is still empty: the leading goal, the
// other open goals, keys, blockers, and finally any piece that can burst. The choice within a
// round is random.
Board* AbilityManager::GetFlyTargetBoard(bool isJam) const {
    const std::vector<MissionInfo>& goals = MissionManager::Instance->List_MsInfo_PC;
    Board::List list;
    // The ways of foods and the quarters of cakes may be bursting or reserved, and a landing would end that.
    const auto noneYet = [&list] {
        // The check also filters, so cells whose piece is bursting are dropped before a round is
        // judged to have found something.
        std::erase_if(list, [](const Board* cell) { return cell->m_ItemBrusting; });
        return list.empty();
    };

    GetMissionTargetBoards(LeadingGoal(goals, isJam), list);
    if (noneYet()) {
        for (const MissionInfo& goal : goals) {
            if (goal.count > 0 && !MayLead(goal.kind)) GetMissionTargetBoards(goal.kind, list);
        }
    }
    // Keys are worth a hit even when no bottle goal is listed. If one is listed, the rounds above
    // have dealt with it.
    if (noneYet() && std::ranges::count(goals, Kind::Bottle, &MissionInfo::kind) == 0)
        GetMissionTargetBoards(Kind::Bottle, list);
    if (noneYet()) {
        for (Board* cell : m_MatchMgr->m_ListBoard) AddBlocker(*cell, list);
    }
    if (noneYet())
        std::ranges::copy_if(m_MatchMgr->m_ListBoard, std::back_inserter(list), &Board::IsNowItemBrust);
    // Needs `Random::Int` to leave out its upper bound: three cells give an index from 0 to 2.
    return list.empty() ? nullptr : list[Random::Int(0, static_cast<int>(list.size()))];
}

// Only appends, so `GetFlyTargetBoard` can gather several goals in one list. For a food it looks
// at what lies below each dish and not at the dish's own cell.
void AbilityManager::GetMissionTargetBoards(MissionKind mskind, std::vector<Board*>& list) const {
    for (Board* cell : m_MatchMgr->m_ListBoard) {
        if (IsFood(mskind)) {
            AddFoodWay(*cell, list);
        } else if (Serves(*cell, mskind)) {
            list.push_back(cell);
        }
    }
}

// Must be given the top-left quarter, since the others are found to its right and below, and all
// four cells must exist. A quarter with `Defence` 0 still counts as uneaten; only -1 drops out.
void AbilityManager::GetRemainCakeBoard(const CakePanel* CakePanel_A, std::vector<Board*>& list) {
    constexpr int kEaten = -1;
    Board* first = CakePanel_A->m_Board;
    for (Board* cell : {first, first->Right(), first->Bottom(), first->BottomRight()}) {
        const auto* part = cell->GetPanel<CakePanel>();
        if (part && part->Defence != kEaten) list.push_back(cell);
    }
}

}  // namespace crumbtrail
