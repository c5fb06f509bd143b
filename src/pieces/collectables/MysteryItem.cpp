/*
 * Plays powder and a sound, each behind its own flag, then completes without waiting for either.
 */
#include "pieces/collectables/MysteryItem.h"

#include "engine/board/Board.h"
#include "foundation/sound/SoundManager.h"
#include "pieces/effects/EffectManager.h"

namespace crumbtrail {

void MysteryItem::Brust(Action Complete, ItemType /*type*/) {
    if (m_BrustEffect) m_EffectMgr->BrustEffet_NotPiece(m_Board->GetBoardPos(), m_Color);
    if (m_BrustSound) PlayEffect("combo1");
    Complete();
}

void MysteryItem::CombineBrust(ItemType combinetype, Action Complete) {
    // The base gets an empty action, so the caller's Complete is run here.
    Item::CombineBrust(combinetype, {});
    Complete();
}

}  // namespace crumbtrail
