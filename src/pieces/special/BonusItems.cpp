/*
 * Both pieces start their ability at once; the bomb then completes after 0.3 seconds, while the
 * cross completes immediately.
 */
#include "pieces/special/BonusItems.h"

#include "pieces/abilities/AbilityManager.h"

namespace crumbtrail {

void BonusBombItem::Brust(Action Complete, ItemType /*type*/) {
    constexpr float kFuse = 0.3f;
    m_AbilityMgr->Ability_BonusBomb(m_Board, 1);
    CompleteLater(kFuse, std::move(Complete));
}

void BonusCrossItem::Brust(Action Complete, ItemType /*type*/) {
    m_AbilityMgr->Ability_BonusCross(m_Board);
    Complete();
}

}  // namespace crumbtrail
