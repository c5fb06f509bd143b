/*
 * Holds what the steps of a turn share: handing over to the Mission step, and letting exits and
 * rings take the pieces that have come to rest by them. Both checks go through the registries on
 * Board and pass over cells that are dropping or bursting.
 */
#include "engine/steps/BaseStep.h"

#include "engine/match/MatchManager.h"
#include "engine/missions/MissionManager.h"
#include "engine/panels/blockers/RingPanel.h"
#include "engine/panels/machines/FoodArvPanel.h"

namespace crumbtrail {

BaseStep::BaseStep() : MatchMgr(*MatchManager::Instance), MissionMgr(*MissionManager::Instance) {}

// True means that the turn has been handed on to Mission. An item step gets false and the current
// step stays as it is.
bool BaseStep::SpecialItmeStep_Before() {
    if (isItemStep) return false;
    MatchMgr.SetStep(StepType::Mission);
    return true;
}

void BaseStep::SpecialItemStep_After() {
    MatchMgr.SetStep(StepType::Mission);
}

void BaseStep::CheckFood() {
    for (FoodArvPanel* exit : *Board::m_ListFoodArvPanel) {
        Board& cell = *exit->m_Board;
        if (!cell.m_Item || !IsFood(cell.m_Item->m_ItemType) || cell.m_DropAnim || cell.m_ItemBrusting)
            continue;
        exit->ArvAnim();
        cell.Take();
    }
}

void BaseStep::CheckRing() {
    // A copy, since a ring leaves the registry when it has burst.
    const std::vector<RingPanel*> rings = *Board::m_ListRingPanel;
    // Goes from the newest entry back to the oldest.
    for (auto entry = rings.rbegin(); entry != rings.rend(); ++entry) {
        RingPanel* ring = *entry;
        Board& cell = *ring->m_Board;
        for (int side = 0; side < std::ssize(cell.Drops()); ++side) {
            Board* source = cell.Drops()[side];
            // Only a plain piece at rest will do, and the next test asks for the ring's own
            // colour.
            if (!source || !source->Holds(ItemType::Normal) || source->m_ItemBrusting || source->m_DropAnim)
                continue;
            if (source->m_Item->m_Color != ring->m_Color) continue;
            cell.SeleteDropIndex = side;
            // May run after this loop has moved on, so it keeps the ring's pointer and the cell
            // itself, not the loop's iterator.
            ring->Brust(source, [&cell, ring](bool, Panel*) {
                cell.m_IsRingBoard = false;
                std::erase(*Board::m_ListRingPanel, ring);
            });
            // One piece is all a ring takes: a second would land on the first.
            break;
        }
    }
}

}  // namespace crumbtrail
