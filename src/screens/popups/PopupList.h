#pragma once

#include <span>

namespace crumbtrail {

class SceneObject;

/// The numbers of the pop-ups. Those without a name are not in use.
namespace Popup {
enum Number {
    DailyReward = 0,
    Options = 1,
    Shop = 2,
    Continue = 4,
    HowToPlay = 5,
    Mission = 6,
    RemoveAds = 7,
    Rate = 8,
    GoldBox = 9,
    GameServices = 10,
    Quit = 13,
    GameOver = 14,
    BoosterBuy = 15,
    StageClear = 16,
    Pause = 17,
    Result = 18,
    GarageSale = 20,
    TruckAlbum = 21,
    TruckReward = 24,
    BestTruck = 25,
    SpecialMission = 26,
    MissionReward = 27,
    TruckTutorial = 29,
    Language = 32,
    Notice = 33,
    FreeReward = 34,
    Packages = 35,
    TruckPackages = 36,
    Share = 38,
    OneButton = 39,
    TwoButton = 40,
    Privacy = 41,
    Terms = 42,
    Count
};
}  // namespace Popup

/// When a pop-up shows: 0.2 s after its push, on the next frame, or as the one before it did.
enum class PopUpType { parents, child, kept };

/// The panel depth of a pop-up as it is built. Panels inside it take the eight depths above; the manager
/// lifts them all together when pop-ups lie over one another.
inline constexpr int kPopupDepth = 100;

struct PopupRow {
    int number;
    const char* name;
    PopUpType timing;
    const char* sound;  ///< May be null.
    /// Adds the closing component, the pop-up's own component and its layout.
    void (*build)(SceneObject& popup) = nullptr;
};

std::span<const PopupRow> PopupList();

}  // namespace crumbtrail
