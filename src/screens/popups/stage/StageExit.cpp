/*
 * Holds the ways out of a play that several pop-ups share. GiveUpToMap and CloseToReplay set their
 * flags before they start the closing, so that whatever runs at its end finds them in place. The
 * object passed in has to carry a Parent_Pop.
 */
#include "screens/popups/stage/StageExit.h"

#include <fmt/core.h>

#include "engine/match/MatchManager.h"
#include "foundation/game/GameManager.h"
#include "platform/ads/Advertising.h"
#include "platform/runtime/Devices.h"
#include "screens/GameAdvertising.h"
#include "screens/map/StageItemManager.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/popups/base/ClosingPops.h"

namespace crumbtrail {

std::string PlayedStageTitle() {
    // The editor's stage was not picked on the map.
    const int stage = GameManager::Instance->isPlayFromEditor ? MatchManager::Instance->m_StageIndex
                                                              : StageItemManager::Instance->nowplaystage + 1;
    // The map counts stages from 0, so a nowplaystage of 41 gives "Stage 42"; the editor's index
    // is used as it is.
    return fmt::format("Stage {0}", stage);
}

void CloseToMap(SceneObject& popup) {
    HideBanner();
    Popup_Manager::INSTANCE().adddisplaysetting();
    popup.Get<Parent_Pop>()->MoveToBottom();
}

void GiveUpToMap(SceneObject& popup) {
    GameManager& game = *GameManager::Instance;
    StageItemManager& map = *StageItemManager::Instance;
    // After a clear and a restart, the truck still owes its move.
    if (game.newstageclear) {
        map.playExitchk = true;
    } else {
        game.playquitchk = true;
        map.nextplaychk = false;
    }
    CloseToMap(popup);
}

void CloseToReplay(SceneObject& popup) {
    GameManager::Instance->m_replaychk = true;
    popup.Get<Parent_Pop>()->ComeBackGame();
}

}  // namespace crumbtrail
