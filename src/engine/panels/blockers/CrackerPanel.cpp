/*
 * Decides whether a hit breaks the cracker, and answers through `complete` once on either path; a
 * refused hit changes nothing.
 */
#include "engine/panels/blockers/CrackerPanel.h"

#include "engine/board/Board.h"
#include "foundation/sound/SoundManager.h"
#include "pieces/effects/EffectManager.h"
#include "platform/system/Log.h"

namespace crumbtrail {

void CrackerPanel::Brust(Board* arroundRoot, Completion complete) {
    if (!Accepts(arroundRoot)) return complete(false, this);
    // Until now this held the colour, which is why the effect reads m_Color: colour 1 becomes
    // index 0.
    Defence = 0;
    EffectManager::Instance->CrackerEffect(m_Board->GetBoardPos(), static_cast<int>(m_Color) - 1);
    PlayEffect("spiral_destroy");
    complete(true, this);
}

bool CrackerPanel::Accepts(const Board* arroundRoot) const {
    if (!arroundRoot) return true;
    if (arroundRoot->m_Item) return arroundRoot->m_Item->m_Color == m_Color;
    LogError("아이템은 무조껀 있을꺼라고 예상했는데 어떻게 타는거지??");
    return false;
}

}  // namespace crumbtrail
