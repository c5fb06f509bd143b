#include "screens/popups/PopupList.h"

#include "screens/popups/base/GenericPopups.h"
#include "screens/popups/missions/SpecialMissionPops.h"
#include "screens/popups/rewards/RewardPops.h"
#include "screens/popups/shop/PackagePops.h"
#include "screens/popups/shop/ShopPop.h"
#include "screens/popups/stage/GameContinuePop.h"
#include "screens/popups/stage/GameOverPop.h"
#include "screens/popups/stage/GameResultPop.h"
#include "screens/popups/stage/MissionPop.h"
#include "screens/popups/stage/PausePop.h"
#include "screens/popups/stage/StageClearPop.h"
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
    {Popup::Mission, "Mission", child, "popup", MissionPop::Build},
    {Popup::Pause, "Pause", parents, "popup", PausePop::Build},
    {Popup::Continue, "Continue", child, "gameover", GameContinuePop::Build},
    {Popup::GameOver, "GameOver", child, "popup", GameOverPop::Build},
    {Popup::StageClear, "StageClear", parents, nullptr, StageClearPop::Build},
    {Popup::Result, "Result", parents, nullptr, GameResultPop::Build},

    // Shop and rewards.
    {Popup::Shop, "Shop", parents, "popup", ShopPop::Build},
    {Popup::RemoveAds, "RemoveAds", child, "popup", AD_Free::Build},
    {Popup::Packages, "Packages", parents, "popup", SpecialItemPop::Build},
    {Popup::TruckPackages, "TruckPackages", parents, "popup", SpecialItemPop2::Build},
    {Popup::DailyReward, "DailyReward", parents, "reward", DailyRewardPop::Build},
    {Popup::GoldBox, "GoldBox", parents, "reward", Special_Gift::Build},
    {Popup::FreeReward, "FreeReward", parents, "popup", FreeRewardPop::Build},
    {Popup::SpecialMission, "SpecialMission", parents, "popup", SpecialMissionPop::Build},
    {Popup::MissionReward, "MissionReward", parents, "reward", MissionRewardPop::Build},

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
