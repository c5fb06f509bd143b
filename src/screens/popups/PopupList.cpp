/*
 * Ties each pop-up number in use to its object name, its timing, its opening sound and the
 * function that builds it. Popup_Manager::AddTo walks the table once and makes one hidden object
 * for each row, calling the row's build function on it. Later pushes look the row up again by
 * number, and Co_Open takes the timing and the sound from it. A pop-up with no row here cannot be
 * opened: a push of its number is ignored.
 */
#include "screens/popups/PopupList.h"

#include "screens/popups/base/GenericPopups.h"
#include "screens/popups/garage/GaragePops.h"
#include "screens/popups/menus/Game_Center.h"
#include "screens/popups/menus/GameinfoPop.h"
#include "screens/popups/menus/LanguagePop.h"
#include "screens/popups/menus/LegalPages.h"
#include "screens/popups/menus/OptionPop.h"
#include "screens/popups/menus/RequestPops.h"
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

// The number is the index into popup_list, so it must be below Popup::Count and appear in one row
// only: a second row would replace the first one's object there, while a push would still find the
// first row. The order of the rows does not affect that lookup. A `kept` row takes the timing of
// the last row pushed that was not `kept`: TwoButton after Shop waits 0.2 s, but after RemoveAds
// it comes on the next frame. With a null sound the pop-up opens silently.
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
    {Popup::Options, "Options", parents, "popup", OptionPop::Build},
    {Popup::Language, "Language", parents, "popup", LanguagePop::Build},
    {Popup::HowToPlay, "HowToPlay", child, "popup", GameinfoPop::Build},
    {Popup::Privacy, "Privacy", kept, nullptr, BuildPrivacyPage},
    {Popup::Terms, "Terms", kept, nullptr, BuildTermsPage},
    {Popup::GameServices, "GameServices", parents, "popup", Game_Center::Build},
    {Popup::Rate, "Rate", child, "popup", Rate::Build},
    {Popup::Share, "Share", parents, "popup", SharePop::Build},
    {Popup::Quit, "Quit", parents, "popup", GameQuitPop::Build},

    // The garage's.
    {Popup::GarageSale, "GarageSale", child, "popup", BuildGarageSale},
    {Popup::TruckAlbum, "TruckAlbum", parents, "popup", BuildTruckAlbum},
    {Popup::TruckReward, "TruckReward", child, "reward", BuildTruckReward},
    {Popup::BestTruck, "BestTruck", kept, "reward", BuildBestTruck},
    {Popup::TruckTutorial, "TruckTutorial", kept, "popup", BuildTruckTutorial},
};

}  // namespace

// The table is constant and lives as long as the program, so Co_Open may hold a pointer to a row
// across its waits.
std::span<const PopupRow> PopupList() {
    return kPopups;
}

}  // namespace crumbtrail
