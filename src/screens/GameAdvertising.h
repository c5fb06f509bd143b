#pragma once

#include <memory>

namespace crumbtrail {

class Advertising;

/// The stand-in advertising service, with the game's pictures and texts.
std::shared_ptr<Advertising> MakeCardAdvertising();

/// The advertising service of the running game.
Advertising& Ads();

/// The banner at the top of the screen. Both do nothing once advertisements have been removed.
void ShowBanner();
void HideBanner();

}  // namespace crumbtrail
