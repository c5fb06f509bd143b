#include "pieces/collectables/KeyItem.h"

#include "engine/board/Board.h"
#include "engine/panels/blockers/BottleCagePanel.h"
#include "foundation/sound/SoundManager.h"
#include "pieces/effects/EffectManager.h"

namespace crumbtrail {

void KeyItem::Brust(Action Complete, ItemType /*type*/) {
    if (m_BrustEffect) m_EffectMgr->BrustEffect(m_Board->GetBoardPos(), m_Color);
    if (m_BrustSound) PlayEffect("combo1");
    BottleBrust();
    Complete();
}

void KeyItem::BottleBrust() {
    // From the back, because a cage leaves the list when its last key sets off.
    const std::vector<BottleCagePanel*>& cages = *Board::m_ListBottlePanel;
    for (auto index = std::ssize(cages) - 1; index >= 0; --index) cages[index]->BottleBrust(*this);
}

}  // namespace crumbtrail
