/*
 * Polls the preference store on each frame and turns a save problem into a single notice. A save
 * that was set aside is told first; a write failure found at the same time waits until that notice
 * is gone, because a notice is raised only while no pop-up is open. The two members remember what
 * was told, so a problem that lasts is not repeated.
 */
#include "screens/popups/base/SaveTroubleNotice.h"

#include <fmt/core.h>

#include "foundation/game/GameManager.h"
#include "foundation/tables/TableDataManager.h"
#include "platform/runtime/Devices.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/startup/Loading.h"
#include "screens/tutorial/TutorialManager.h"

namespace crumbtrail {
namespace {

constexpr int kSaveSetAsideText = 640;
constexpr int kDiskFullText = 641;
constexpr int kCannotWriteText = 642;

/// On the title there is nothing to lose yet, and a lesson must not be interrupted.
bool PlayerCanRead() {
    const GameManager* game = GameManager::Instance;
    if (!game || !game->IsLoaded() || game->GetGameState() == GAMESTATE::Main) return false;
    if (Loading::Instance && Loading::Instance->m_isShow) return false;
    if (TutorialManager::Instance && TutorialManager::Instance->isTutorial) return false;
    return Popup_Manager::INSTANCE().Top() == -1;
}

}  // namespace

void SaveTroubleNotice::OnFrame() {
    const PreferenceStore* store = CurrentDevices().preferences.get();
    if (!store) return;
    const SaveTrouble trouble = store->Trouble();
    // Once saving works again, a later failure is news again.
    if (trouble == SaveTrouble::None) m_ToldTrouble = SaveTrouble::None;

    const std::string aside = m_ToldSetAside ? std::string() : store->SetAsideAs();
    // Nothing is marked as told while the player cannot read, so the news is kept and tried again
    // on the next frame.
    if ((aside.empty() && trouble == m_ToldTrouble) || !PlayerCanRead()) return;

    m_ToldSetAside = true;
    if (!aside.empty()) {
        // The format comes from the text table, so fmt checks its placeholder only when this runs.
        Popup_Manager::INSTANCE().ShowNotice(fmt::format(fmt::runtime(LocalText(kSaveSetAsideText)), aside));
        // m_ToldTrouble stays as it was, so a write failure still gets its own notice later.
        return;
    }
    m_ToldTrouble = trouble;
    Popup_Manager::INSTANCE().ShowNotice(
        LocalText(trouble == SaveTrouble::DiskFull ? kDiskFullText : kCannotWriteText));
}

}  // namespace crumbtrail
