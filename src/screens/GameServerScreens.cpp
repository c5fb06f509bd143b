/*
 * Lets the server code reach the interface without knowing its screens: each request is passed on
 * to the loading indicator, the pop-up manager, the options, the advertising service or the map.
 * It keeps no state of its own and finds its targets at the time of the call, so they must have
 * been built by then.
 */
#include "screens/GameServerScreens.h"

#include "platform/ads/Advertising.h"
#include "platform/runtime/Devices.h"
#include "screens/map/StageItemManager.h"
#include "screens/map/UI_WorldMap.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/popups/menus/OptionPop.h"
#include "screens/startup/Loading.h"

namespace crumbtrail {
namespace {

OptionPop& Options() {
    return Popup_Manager::INSTANCE().Get<OptionPop>(Popup::Options);
}

}  // namespace

void GameServerScreens::SetShow(bool v, LoadingType type) {
    Loading::Instance->SetShow(v, type);
}

int GameServerScreens::LastPopupIndex() const {
    return Popup_Manager::INSTANCE().popup_index;
}

void GameServerScreens::ShowNotice(const std::string& text) {
    Popup_Manager::INSTANCE().ShowNotice(text);
}

void GameServerScreens::CloseOptions() {
    // With the options already closed there is nothing to go back from.
    if (Options().IsLive()) Options().BackButtonClick();
}

void GameServerScreens::ShowCouponText(int textNumber) {
    Options().ShowInCouponField(textNumber);
}

void GameServerScreens::RemoveAdvertisements() {
    CurrentDevices().advertising->RemoveAds();
}

void GameServerScreens::ReloadWorldMap() {
    StageItemManager::Instance->Init();
    UI_WorldMap::Instance->MyDataSetting();
}

}  // namespace crumbtrail
