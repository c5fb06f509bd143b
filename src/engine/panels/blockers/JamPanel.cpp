/*
 * Greets a newly spread jam with effect and sound, and counts it for the goal on arrival.
 */
#include "engine/panels/blockers/JamPanel.h"

#include "engine/board/Board.h"
#include "foundation/sound/SoundManager.h"
#include "pieces/effects/EffectManager.h"

namespace crumbtrail {

void JamPanel::Create() {
    EffectManager::Instance->JamEffect(m_Board->GetBoardPos());
    PlayEffect("icecream_grows");
    MissionApply();
}

}  // namespace crumbtrail
