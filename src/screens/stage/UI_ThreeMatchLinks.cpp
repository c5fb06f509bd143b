/*
 * Links the stage screen to the popups, the tutorial, the reward box and the flags the map reads.
 * Requests go to the shared manager that does the work. Where a popup needs data, it is written
 * into the popup before the push, so that it is there when the popup opens.
 */
#include "engine/match/MatchManager.h"
#include "foundation/game/GameManager.h"
#include "foundation/tables/TableDataManager.h"
#include "platform/ads/Advertising.h"
#include "platform/runtime/Devices.h"
#include "screens/GameAdvertising.h"
#include "screens/map/StageItemManager.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/popups/stage/GameContinuePop.h"
#include "screens/popups/stage/MissionPop.h"
#include "screens/stage/ItemBuyPop.h"
#include "screens/stage/RewardBox.h"
#include "screens/stage/UI_ThreeMatch.h"
#include "screens/tutorial/TutorialManager.h"

namespace crumbtrail {
namespace {

constexpr int kLoadFailureText = 292;

}  // namespace

void UI_ThreeMatch::ShowBanner() const {
    // The namespace is needed: the bare name would find this method and call it without end.
    crumbtrail::ShowBanner();
}

void UI_ThreeMatch::Pause() {
    Popup_Manager& popups = Popup_Manager::INSTANCE();
    // After a clear the match need not be at rest, so pausing is also allowed then, but only while
    // no popup is open that the pause would cover.
    const bool afterClear = MatchMgr->m_MatchState == MatchState::GameClear && popups.popup_stack.empty();
    if (MatchMgr->IsAtRest() || afterClear) popups.Popup_Push(Popup::Pause);
}

void UI_ThreeMatch::OfferToBuy(CashItem booster) {
    Popup_Manager& popups = Popup_Manager::INSTANCE();
    popups.Get<ItemBuyPop>(Popup::BoosterBuy).itemkind = static_cast<int>(booster);
    popups.Popup_Push(Popup::BoosterBuy);
}

void UI_ThreeMatch::RewardBox_ReStart() {
    m_RewardBox->ReStart();
}

void UI_ThreeMatch::RewardBox_Close() {
    m_RewardBox->Close();
}

bool UI_ThreeMatch::isTutorial() const {
    return TutorialManager::Instance->isTutorial;
}

void UI_ThreeMatch::Tutorial_Stage_Init() {
    TutorialManager::Instance->Tutorial_Stage_Init();
}

void UI_ThreeMatch::Tutorial_Start(int stage, int start_page, int end_page) {
    TutorialManager::Instance->Tutorial_Start(stage, start_page, end_page);
}

void UI_ThreeMatch::Tutorial_End() {
    TutorialManager::Instance->Tutorial_End();
}

// Moves the first mask of the page to the cell. The result tells whether the page exists, not
// whether a mask was moved: a page without masks also gives true.
bool UI_ThreeMatch::Tutorial_PointAt(int stage, int page, int x, int y) {
    TutorialInfo* info = TutorialManager::Instance->GetTutorialInfo(stage, page);
    if (info && !info->List_MaskBoard.empty()) {
        info->List_MaskBoard.front().coordinate = {static_cast<float>(x), static_cast<float>(y)};
    }
    return info != nullptr;
}

void UI_ThreeMatch::ClearAdOffer() {
    Popup_Manager::INSTANCE().add_displaychk = false;
}

// Neither argument reaches the player, who sees one fixed text whatever the reason.
void UI_ThreeMatch::ShowLoadFailure(int /*stage*/, const std::string& /*reason*/) {
    // The map takes it as a stage that was quit, so nothing moves on.
    GameManager& game = *GameManager::Instance;
    // The flags are set before `EndGame`, so whatever it sets off already finds a stage that was
    // quit and not one newly cleared.
    game.m_specialmissionchk = game.m_specialmissionstart = game.newstageclear = false;
    game.playquitchk = true;
    StageItemManager::Instance->nextplaychk = false;
    MatchManager::Instance->EndGame();
    Popup_Manager::INSTANCE().ShowNotice(LocalText(kLoadFailureText));
}

// The type needs its namespace because `Stage` inside this class is a member, the label that
// `BonusTime` writes to.
bool UI_ThreeMatch::ShowMissionPop(const crumbtrail::Stage& stage) {
    Popup_Manager& popups = Popup_Manager::INSTANCE();
    popups.Get<MissionPop>(Popup::Mission).MissioninfoSetting(stage);
    popups.Popup_Push(Popup::Mission);
    return true;
}

void UI_ThreeMatch::ShowClearPop() {
    Popup_Manager::INSTANCE().Popup_Push(Popup::StageClear);
}

void UI_ThreeMatch::ShowGameOverPop() {
    Popup_Manager::INSTANCE().Popup_Push(Popup::GameOver);
}

// Both values belong to the popup object and would otherwise keep what the last offer left there.
void UI_ThreeMatch::ShowContinuePop(int continueType, int failCnt) {
    Popup_Manager& popups = Popup_Manager::INSTANCE();
    auto& offer = popups.Get<GameContinuePop>(Popup::Continue);
    offer.continueType = continueType;
    offer.failCnt = failCnt;
    popups.Popup_Push(Popup::Continue);
}

}  // namespace crumbtrail
