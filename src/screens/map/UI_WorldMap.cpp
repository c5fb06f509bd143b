/*
 * Decides what the player meets on the world map. StartUI resets flags, lets OpenEntryPopup push
 * at most one pop-up, and then has MyDataSetting place the truck, set the view and refresh the
 * menu. The pop-up comes first because the flags it leaves, such as addfree_popupchk, are read
 * afterwards, here and by the map when it decides whether the truck may move on.
 */
#include "screens/map/UI_WorldMap.h"

#include "foundation/game/GameManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/TableDataManager.h"
#include "platform/ads/Advertising.h"
#include "platform/draw/Label.h"
#include "platform/runtime/Devices.h"
#include "platform/scene/SceneObject.h"
#include "screens/map/StageItemManager.h"
#include "screens/map/WorldMapUI.h"
#include "screens/popups/Popup_Manager.h"

namespace crumbtrail {
namespace {

constexpr int kLastRateStage = 100;
constexpr int kPackageNoticeText = 202;
constexpr float kNoticeDelay = 1;

}  // namespace

void UI_WorldMap::StartUI() {
    GameManager& game = *GameManager::Instance;
    CurrentDevices().advertising->HideBannerAd();
    game.m_specialmissionchk = game.m_specialmissionstart = game.m_adsRewardchk = false;
    Popup_Manager::INSTANCE().Init();
    WorldMapUI::instance->Share_icon->SetActive(!game.m_GameData.sharechk);
    if (!TimeManager::Instance()->timemanagerInitchk) TimeManager::Instance()->Init();
    OpenEntryPopup();
    MyDataSetting();
    WorldMapUI::instance->FreeCoinSetting();
}

void UI_WorldMap::OpenEntryPopup() {
    GameManager& game = *GameManager::Instance;
    GameData& data = game.m_GameData;
    Popup_Manager& popups = Popup_Manager::INSTANCE();
    if (game.dailyrewardchk) {
        popups.Popup_Push(Popup::DailyReward);
    } else if (std::exchange(popups.add_displaychk, false)) {
        popups.AddFreePopSetting();
        if (!popups.addfree_popupchk) return;
        // The store keeps the count from before this offer.
        data.Set(&GameData::AdsFreeDisplayCnt, data.AdsFreeDisplayCnt);
        ++data.AdsFreeDisplayCnt;
        popups.Popup_Push(Popup::RemoveAds);
    } else if (data.RatePopupStage == StageItemManager::Instance->TotalnowStage) {
        game.m_ratepopchk = true;
        popups.Popup_Push(Popup::Rate);
        // Each rating request puts the next one at about twice the stage: 9 leads to 19, 39 and
        // 79, and then 159 exceeds the limit and gives -1, which no stage index matches.
        const int next = 2 * data.RatePopupStage + 1;
        data.Set(&GameData::RatePopupStage, next <= kLastRateStage ? next : -1);
    }
}

void UI_WorldMap::MyDataSetting() {
    const GameManager& game = *GameManager::Instance;
    StageItemManager& map = *StageItemManager::Instance;
    // The position comes before EnterWorldMap, which chooses the visible parts by the height of
    // the view set here.
    map.MyPostionSetting();
    map.EnterWorldMap();
    RefreshMenu();
    // With the next stage about to start, the map's music is not begun.
    const bool nextStageFollows = map.nextplaychk && !map.playExitchk;
    if (!nextStageFollows) SoundManager::Instance()->PlayBGM("intro_bgm");
    const bool popupIsOpen = game.dailyrewardchk || Popup_Manager::INSTANCE().addfree_popupchk;
    if (!popupIsOpen && map.TotalnowStage == kPackageStage && !game.m_specialPopchk) {
        StartRoutine(Co_AnnouncePackages());
    } else {
        WorldMapUI::instance->WorldmapStart();
    }
}

void UI_WorldMap::RefreshMenu() {
    const GameData& data = GameManager::Instance->m_GameData;
    WorldMapUI& menu = *WorldMapUI::instance;
    menu.GoldRefresh();
    menu.MyStar->SetText(std::to_string(data.MyStar));
    menu.supersaleicon->SetActive(TimeManager::Instance()->supersaletimechk);
    menu.HideMissionIcon();
    menu.package1->SetActive(ArePackagesOnOffer());
}

bool UI_WorldMap::ArePackagesOnOffer() {
    const GameData& data = GameManager::Instance->m_GameData;
    const bool allBought = data.Packageitem1buychk && data.Packageitem2buychk && data.Packageitem3buychk &&
                           data.Packageitem4buychk;
    // TotalnowStage counts from 0, so an index of 29 means stage number 30.
    return StageItemManager::Instance->TotalnowStage >= kPackageStage && !allBought;
}

Routine UI_WorldMap::Co_AnnouncePackages() {
    co_await Seconds{kNoticeDelay};
    Popup_Manager::INSTANCE().ShowNotice(LocalText(kPackageNoticeText));
}

}  // namespace crumbtrail
