#pragma once

#include "platform/core/Event.h"

namespace crumbtrail {

/// An advertising service. The plain class never has anything to show.
class Advertising {
public:
    virtual ~Advertising() = default;

    virtual bool IsRewardedAdReady() const { return false; }
    /// `RewardedAdCompleted` follows if the player watches it to its end, `RewardedAdClosed` otherwise.
    virtual void ShowRewardedAd() {}

    virtual bool IsInterstitialAdReady() const { return false; }
    virtual void ShowInterstitialAd() {}

    /// At the top of the screen.
    virtual void ShowBannerAd() {}
    virtual void HideBannerAd() {}
    /// How much of the screen the banner covers now, in interface units.
    virtual float BannerHeight() const { return 0; }

    /// No more banners or interstitials. Rewarded advertisements stay.
    virtual void RemoveAds() {}
    /// A full-screen advertisement is up, and has the back key.
    virtual bool IsShowing() const { return false; }

    Event<> RewardedAdCompleted;
    /// A rewarded advertisement ended without paying: closed early, or it failed.
    Event<> RewardedAdClosed;
};

}  // namespace crumbtrail
