/*
 * Fills the pop-up that ends a failed play, reports the game's end to analytics, and leaves by
 * GiveUpToMap or CloseToReplay.
 */
#include "screens/popups/stage/GameOverPop.h"

#include "engine/match/MatchManager.h"
#include "foundation/tables/TableDataManager.h"
#include "platform/draw/Label.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/popups/stage/StageExit.h"

namespace crumbtrail {

void GameOverPop::Init() {
    title->SetText(PlayedStageTitle());
    infotxt->SetText(LocalText(40));
    replay->SetText(LocalText(41));
    MatchManager::Instance->Analytics_GameEnd(false);
    playbuttondisplay();
}

void GameOverPop::playbuttondisplay() {
    StartRoutine(Co_CountAdvertisement());
}

Routine GameOverPop::Co_CountAdvertisement() {
    // The routine is static and uses no member, so what follows the wait doesn't depend on this
    // pop-up's fields.
    co_await Seconds{0.4f};
    Popup_Manager::INSTANCE().adddisplaysetting();
}

void GameOverPop::GameoverExit() {
    GiveUpToMap(Object());
}

void GameOverPop::replayclick() {
    CloseToReplay(Object());
}

}  // namespace crumbtrail
