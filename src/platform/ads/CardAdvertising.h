#pragma once

#include <string>

#include "platform/ads/Advertising.h"
#include "platform/draw/Sprite.h"
#include "platform/scene/SceneStatic.h"

namespace crumbtrail {

class SceneObject;

/// Stands in for a real advertising service: full-screen cards with a countdown, and a banner. A card closes
/// by itself at its end; closed early, by its button or the back key, it grants nothing.
class CardAdvertising : public Advertising {
public:
    static constexpr float kRewardedSeconds = 5;
    static constexpr float kInterstitialSeconds = 3;
    /// Play time before the first interstitial, and between two, counting the cards' own time, during
    /// which the game's clock stands still.
    static constexpr double kInterstitialGap = 600;
    /// The banner's and the cards' cameras, over every camera of the game.
    static constexpr int kBannerOrder = 990, kCardOrder = 1010;

    /// The pictures, and the texts in the player's language.
    struct Content {
        Sprite poster, banner, closeButton;
        std::string heading, rewardHint;
    };

    explicit CardAdvertising(std::function<Content()> content) : m_Content(std::move(content)) {}

    bool IsRewardedAdReady() const override { return !IsShowing(); }
    void ShowRewardedAd() override;
    bool IsInterstitialAdReady() const override;
    void ShowInterstitialAd() override;
    void ShowBannerAd() override;
    void HideBannerAd() override;
    float BannerHeight() const override;
    void RemoveAds() override;
    bool IsShowing() const override { return s_Card.Get() != nullptr; }

private:
    void ShowCard(bool rewarded);

    static inline SceneStatic<SceneObject*> s_Card, s_Banner;

    std::function<Content()> m_Content;
    double m_LastInterstitial = 0;
    bool m_Removed = false;
};

}  // namespace crumbtrail
