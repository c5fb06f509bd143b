/*
 * Hands the bomb's blast and its combinations to the ability manager. Where the ability accepts
 * Complete, the ability is responsible for calling it; otherwise CombineBrust calls it itself.
 */
#include "pieces/special/BombItem.h"

#include "pieces/abilities/AbilityManager.h"

namespace crumbtrail {
namespace {

constexpr int kRange = 1, kPairRange = 2;

}  // namespace

void BombItem::Brust(Action Complete, ItemType /*type*/) {
    m_AbilityMgr->Ability_Bomb(m_Board, this, kRange, std::move(Complete));
}

bool BombItem::CheckCombine(ItemType combinetype) const {
    return IsSpecialUpTo(combinetype, ItemType::Bomb);
}

void BombItem::CombineBrust(ItemType combinetype, Action Complete) {
    // The base gets an empty action, so that Complete is left for exactly one of the branches
    // below.
    Item::CombineBrust(combinetype, {});
    if (IsLine(combinetype)) {
        m_AbilityMgr->Ability_BombLine(m_Color, std::move(Complete));
    } else if (combinetype == ItemType::Line_C) {
        m_AbilityMgr->Ability_BombCross(m_Color, std::move(Complete));
    } else if (combinetype == ItemType::Bomb) {
        m_AbilityMgr->Ability_BombBomb(m_Board, kPairRange, std::move(Complete));
    } else {
        if (combinetype == ItemType::Butterfly) m_AbilityMgr->Ability_BombButterfly(m_Board);
        // The butterfly ability takes no callback, so Complete runs as soon as it has been
        // started.
        Complete();
    }
}

void BombItem::MissionApply() {
    ReportWithPair(MissionKind::Bomb,
                   {MissionKind::Bomb_Line, MissionKind::Bomb_Cross, MissionKind::Bomb_Bomb});
}

}  // namespace crumbtrail
