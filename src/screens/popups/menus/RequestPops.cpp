/*
 * Carries out the answers to the quit, rating and sharing pop-ups. Each handler records its result
 * in the game's state, closes its pop-up and passes any further work to the map, the desktop or
 * the sharing service.
 */
#include "screens/popups/menus/RequestPops.h"

#include "foundation/game/GameManager.h"
#include "foundation/save/SecurityPlayerPrefs.h"
#include "platform/ads/Advertising.h"
#include "platform/runtime/Runtime.h"
#include "platform/system/Desktop.h"
#include "platform/system/Settings.h"
#include "screens/GameAdvertising.h"
#include "screens/map/StageItemManager.h"
#include "screens/map/WorldMapUI.h"
#include "services/facades/Facades.h"

namespace crumbtrail {
namespace {

GameManager& Game() {
    return *GameManager::Instance;
}

}  // namespace

// Hiding the banner here pairs with KeepPlay, which shows it again; the back button goes through
// KeepPlay too.
void GameQuitPop::Init() {
    SecurityPlayerPrefs::Save();
    HideBanner();
}

void GameQuitPop::GameQuit() {
    SecurityPlayerPrefs::Save();
    Runtime::Current().Quit();
}

void GameQuitPop::KeepPlay() {
    ParentPop().MoveToBottom();
    ShowBanner();
}

void GameQuitPop::moregameclick() {
    WorldMapUI::instance->MoreGameClick();
}

void Rate::moveToRate() {
    Game().m_ratechk = true;
    Game().m_GameData.Set(&GameData::RatePopupStage, -1);
    CurrentDevices().desktop->OpenURL(CurrentDevices().settings->storePageUrl);
    ExitClick();
}

void Rate::ExitClick() {
    Game().m_ratepopchk = false;
    ChildPop().MoveToTop();
}

void Rate::AfterClose() {
    Game().m_ratepopchk = false;
    StageItemManager& map = *StageItemManager::Instance;
    // Resumes the map only after a new stage clear, whichever way the pop-up was closed.
    if (Game().newstageclear) map.StageSartSetting(map.rewardstar);
}

void SharePop::ButtonClick() {
    ExitClick();
    WorldMapUI::instance->Share_icon->SetActive(false);
    // Recorded before ShareLink is called, so it does not depend on how the sharing ends.
    Game().m_GameData.Set(&GameData::sharechk, true);
    FaceBook_Manager::Instance->ShareLink();
}

}  // namespace crumbtrail
