/*
 * Shows and sounds a donut's burst, with an extra effect when the hit carries an ability's type,
 * and completes within the same call.
 */
#include "pieces/collectables/DonutItem.h"

#include "engine/board/Board.h"
#include "foundation/sound/SoundManager.h"
#include "pieces/effects/EffectManager.h"

namespace crumbtrail {

void DonutItem::Brust(Action Complete, ItemType type) {
    m_EffectMgr->DonutEffect(m_Board->GetBoardPos());
    if (type != ItemType::None) m_EffectMgr->LineBombEffect(m_Board->GetBoardPos(), ColorType::None);
    PlayEffect("holycup_destroy");
    Complete();
}

}  // namespace crumbtrail
