/*
 * Starts the break effect and its sound, then completes at once, without waiting for either to
 * end.
 */
#include "pieces/collectables/SpiralItem.h"

#include "engine/board/Board.h"
#include "foundation/sound/SoundManager.h"
#include "pieces/effects/EffectManager.h"

namespace crumbtrail {

void SpiralItem::Brust(Action Complete, ItemType /*type*/) {
    m_EffectMgr->SpiralEffect(m_Board->GetBoardPos());
    PlayEffect("spiral_destroy");
    Complete();
}

}  // namespace crumbtrail
