/*
 * Stands between the game's screens and the advertising service of the current devices. Banner
 * calls pass only while the saved ads-free flag is off, and a screen's rewarded advertisement goes
 * through an object that joins two events of the service. The screen's own counter then decides
 * whether a completion pays.
 */
#include "screens/GameAdvertising.h"

#include <utility>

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

OwnRewardedAd::~OwnRewardedAd() {
    StopListening();
}

void OwnRewardedAd::Listen() {
    StopListening();
    // Keeping the shared pointer means that `StopListening` leaves the very service that was
    // joined, even if the devices have been given another one since.
    m_Heard = CurrentDevices().advertising;
    m_Heard->RewardedAdCompleted.Join(this, [this] {
        // The wait is cleared before `m_Paid` runs, so a second completion finds 0 and pays
        // nothing.
        if (std::exchange(m_Waiting, 0) == 1) m_Paid();
    });
    m_Heard->RewardedAdClosed.Join(this, [this] { m_Waiting = 0; });
}

void OwnRewardedAd::StopListening() {
    m_Waiting = 0;
    if (!m_Heard) return;
    m_Heard->RewardedAdCompleted.Leave(this);
    m_Heard->RewardedAdClosed.Leave(this);
    m_Heard.reset();
}

void OwnRewardedAd::Show() {
    // Set before the call, so that even an advertisement ending within it finds the wait.
    m_Waiting = 1;
    Ads().ShowRewardedAd();
}

}  // namespace crumbtrail
