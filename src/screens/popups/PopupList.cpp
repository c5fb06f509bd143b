#include "screens/popups/PopupList.h"

#include "screens/popups/base/GenericPopups.h"
#include "screens/stage/ItemBuyPop.h"

namespace crumbtrail {
namespace {

using enum PopUpType;

constexpr PopupRow kPopups[] = {
    // For everyone's use.
    {Popup::Notice, "Notice", parents, "popup", NoticePop::Build},
    {Popup::OneButton, "OneButton", kept, "popup", OneButtonPopup::Build},
    {Popup::TwoButton, "TwoButton", kept, "popup", TwoButtonPopup::Build},

    // During a stage.
    {Popup::BoosterBuy, "BoosterBuy", child, "popup", ItemBuyPop::Build},

    // At a stage's start and end.
    {Popup::Mission, "Mission", child, "popup"},
    {Popup::Pause, "Pause", parents, "popup"},
    {Popup::Continue, "Continue", child, "gameover"},
    {Popup::GameOver, "GameOver", child, "popup"},
    {Popup::StageClear, "StageClear", parents, nullptr},
    {Popup::Result, "Result", parents, nullptr},

    // Shop and rewards.
    {Popup::Shop, "Shop", parents, "popup"},
    {Popup::RemoveAds, "RemoveAds", child, "popup"},
    {Popup::Packages, "Packages", parents, "popup"},
    {Popup::TruckPackages, "TruckPackages", parents, "popup"},
    {Popup::DailyReward, "DailyReward", parents, "reward"},
    {Popup::GoldBox, "GoldBox", parents, "reward"},
    {Popup::FreeReward, "FreeReward", parents, "popup"},
    {Popup::SpecialMission, "SpecialMission", parents, "popup"},
    {Popup::MissionReward, "MissionReward", parents, "reward"},
    {Popup::Gateway, "Gateway", parents, "popup"},
    {Popup::SuperSale, "SuperSale", child, "reward"},

    // Menus.
    {Popup::Options, "Options", parents, "popup"},
    {Popup::Language, "Language", parents, "popup"},
    {Popup::HowToPlay, "HowToPlay", child, "popup"},
    {Popup::Privacy, "Privacy", kept, nullptr},
    {Popup::Terms, "Terms", kept, nullptr},
    {Popup::GameServices, "GameServices", parents, "popup"},
    {Popup::Rate, "Rate", child, "popup"},
    {Popup::Share, "Share", parents, "popup"},
    {Popup::Quit, "Quit", parents, "popup"},

    // The garage's.
    {Popup::GarageSale, "GarageSale", child, "popup"},
    {Popup::TruckAlbum, "TruckAlbum", parents, "popup"},
    {Popup::TruckReward, "TruckReward", child, "reward"},
    {Popup::BestTruck, "BestTruck", kept, "reward"},
    {Popup::TruckTutorial, "TruckTutorial", kept, "popup"},
};

}  // namespace

std::span<const PopupRow> PopupList() {
    return kPopups;
}

}  // namespace crumbtrail
