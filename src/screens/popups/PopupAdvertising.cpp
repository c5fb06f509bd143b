// Counting the chances for advertisements, which lead to the offer to remove them.

#include "engine/match/MatchManager.h"
#include "foundation/game/GameManager.h"
#include "platform/ads/Advertising.h"
#include "platform/runtime/Devices.h"
#include "screens/map/StageItemManager.h"
#include "screens/popups/Popup_Manager.h"

namespace crumbtrail {
namespace {

// The test is a plain less-than: with TotalnowStage at 9 nothing counts, at 10 it does.
constexpr int kFirstStageWithAds = 10;
// Compared with <=, so an AdsFreeDisplayCnt of 7 still passes and 8 is the first to be refused.
constexpr int kMostOffers = 7;

bool ChancesCount() {
    if (StageItemManager::Instance->TotalnowStage < kFirstStageWithAds) return false;
    return !GameManager::Instance->m_GameData.AdsFreeChk;
}

}  // namespace

bool Popup_Manager::addisplaychk() const {
    return ChancesCount() && GameManager::Instance->m_gameresult_add_displaychk;
}

// Lowers the flag that addisplaychk() reads before it counts, so a repeated call adds nothing
// until the flag is raised again.
void Popup_Manager::adddisplaysetting() {
    if (!addisplaychk()) return;
    GameManager& game = *GameManager::Instance;
    game.m_gameresult_add_displaychk = false;
    ++game.m_fulladdisplaycnt;
    game.GameResultAddChk();
}

void Popup_Manager::ResumeAdsChk() {
    GameManager& game = *GameManager::Instance;
    if (!ChancesCount() || !game.m_add_displaychk) return;
    ++game.m_fulladdisplaycnt;
    game.ResumeAdsTimechk();
}

// The order of the tests matters: a set m_ratechk is used up by the first return and skips
// everything below it, and an open pop-up or a showing advertisement rules out both the count and
// the pause.
void Popup_Manager::OnResumePauseChk() {
    GameManager& game = *GameManager::Instance;
    if (std::exchange(game.m_ratechk, false)) return game.ResumeAdsTimechk();
    if (!popup_stack.empty() || CurrentDevices().advertising->IsShowing()) return;
    if (game.GetGameState() != GAMESTATE::ThreeMatch) return ResumeAdsChk();

    // Only a board at rest can be paused: a turn under way may end the stage beneath the pause.
    const MatchManager& match = *MatchManager::Instance;
    if (match.m_UIMgr->isTutorial() || !match.IsAtRest()) return;
    Popup_Push(Popup::Pause);
    game.OnResumechk = true;
}

// Raises addfree_popupchk at a count of exactly 2 or 4. A count of 3 or 5 changes nothing, and a
// flag that is already up stays up.
void Popup_Manager::AddFreePopSetting() {
    const GameManager& game = *GameManager::Instance;
    const bool due = game.m_fulladdisplaycnt == 2 || game.m_fulladdisplaycnt == 4;
    if (ChancesCount() && game.m_addfreedisplaychk && due &&
        game.m_GameData.AdsFreeDisplayCnt <= kMostOffers) {
        addfree_popupchk = true;
    }
}

}  // namespace crumbtrail
