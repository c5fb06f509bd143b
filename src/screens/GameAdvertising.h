#pragma once

#include <memory>
#include <utility>

#include "platform/core/Event.h"

namespace crumbtrail {

class Advertising;

/// The stand-in advertising service, with the game's pictures and texts.
std::shared_ptr<Advertising> MakeCardAdvertising();

/// The advertising service of the running game.
Advertising& Ads();

/// The banner at the top of the screen. Both do nothing once advertisements have been removed.
void ShowBanner();
void HideBanner();

/// The rewarded advertisement that a screen offers for itself. While the screen is enabled it hears the end
/// of every one, but only the one that it started pays it: `indexads` is 1 from `Show` until that
/// advertisement ends, watched or not, so that a completion started elsewhere later on is never taken for its
/// own.
class OwnRewardedAd {
public:
    /// `indexads` is the screen's; `paid` runs when its advertisement has been watched to the end.
    OwnRewardedAd(int& indexads, Action paid) : m_Waiting(indexads), m_Paid(std::move(paid)) {}
    OwnRewardedAd(const OwnRewardedAd&) = delete;
    OwnRewardedAd& operator=(const OwnRewardedAd&) = delete;
    ~OwnRewardedAd();

    /// From the screen's enabling to its disabling, which also gives up a wait.
    void Listen();
    void StopListening();
    /// Shows one for this screen. The caller has seen that one is ready.
    void Show();

private:
    int& m_Waiting;
    Action m_Paid;
    std::shared_ptr<Advertising> m_Heard;  ///< The service listened to, while the screen listens.
};

}  // namespace crumbtrail
