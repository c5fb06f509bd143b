#include "screens/GameAdvertising.h"

#include "foundation/game/GameManager.h"
#include "foundation/tables/TableDataManager.h"
#include "platform/ads/CardAdvertising.h"
#include "platform/runtime/Devices.h"

namespace crumbtrail {
namespace {

bool AdsRemoved() {
    return GameManager::Instance->m_GameData.AdsFreeChk;
}

}  // namespace

std::shared_ptr<Advertising> MakeCardAdvertising() {
    return std::make_shared<CardAdvertising>([] {
        return CardAdvertising::Content{.poster = "ad_poster",
                                        .banner = "ad_banner",
                                        .closeButton = "button_close",
                                        .heading = LocalText(620),
                                        .rewardHint = LocalText(621)};
    });
}

Advertising& Ads() {
    return *CurrentDevices().advertising;
}

void ShowBanner() {
    if (!AdsRemoved()) Ads().ShowBannerAd();
}

void HideBanner() {
    if (!AdsRemoved()) Ads().HideBannerAd();
}

}  // namespace crumbtrail
