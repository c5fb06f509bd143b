/*
 * Clears lines and diagonals through the ability manager, for a hit and for a swap with a fitting
 * partner. A hit completes at once, and so does a swap with a butterfly. A line with a line, or a
 * cross with a line or a cross, completes on the next frame.
 */
#include "pieces/special/LineItems.h"

#include "pieces/abilities/AbilityManager.h"

namespace crumbtrail {

bool LineItem::CheckCombine(ItemType combinetype) const {
    return IsSpecialUpTo(combinetype, ItemType::Line_Y);
}

void LineItem::CombineBrust(ItemType combinetype, Action Complete) {
    Item::CombineBrust(combinetype, {});
    if (IsLine(combinetype)) {
        m_AbilityMgr->Ability_LineLine();
        CompleteLater(0, std::move(Complete));
        return;
    }
    if (combinetype == ItemType::Butterfly) {
        // The piece's own direction picks the ability, since the butterfly has none.
        if (m_ItemType == ItemType::Line_X) {
            m_AbilityMgr->Ability_LineXButterfly();
        } else {
            m_AbilityMgr->Ability_LineYButterfly();
        }
    }
    Complete();
}

void LineItem::MissionApply() {
    // With one pair listed, a cross as partner (rank 1) adds nothing to the plain Line report.
    ReportWithPair(MissionKind::Line, {MissionKind::Line_Line});
}

void LineXItem::Brust(Action Complete, ItemType /*type*/) {
    m_AbilityMgr->Ability_LineX(m_Board, m_Color);
    Complete();
}

void LineYItem::Brust(Action Complete, ItemType /*type*/) {
    m_AbilityMgr->Ability_LineY(m_Board, m_Color);
    Complete();
}

void LineCItem::Brust(Action Complete, ItemType /*type*/) {
    m_AbilityMgr->Ability_Cross(m_Board, m_Color);
    Complete();
}

bool LineCItem::CheckCombine(ItemType combinetype) const {
    return IsSpecialUpTo(combinetype, ItemType::Line_C);
}

void LineCItem::CombineBrust(ItemType combinetype, Action Complete) {
    Item::CombineBrust(combinetype, {});
    if (IsLine(combinetype) || combinetype == ItemType::Line_C) {
        m_AbilityMgr->Ability_CrossLine();
        CompleteLater(0, std::move(Complete));
        return;
    }
    if (combinetype == ItemType::Butterfly) m_AbilityMgr->Ability_CrossButterfly();
    Complete();
}

void LineCItem::MissionApply() {
    // Rank 0 is a line and rank 1 a cross; a bomb (rank 2) lies past the list.
    ReportWithPair(MissionKind::Cross, {MissionKind::Cross_Line, MissionKind::Cross_Cross});
}

}  // namespace crumbtrail
