/*
 * Ties the purchase service to the screens: it describes products for the sheet store, routes
 * granted goods to the pop-up that credits them, and redraws the player's totals. InAppPurchaser
 * is given PopupPurchaseScreens and reaches the shop, the packages and the removal offer through
 * it. RefreshPlayerDisplays only reads the player's data, so whoever calls it must have credited
 * the goods already.
 */
#include "screens/popups/shop/Purchases.h"

#include <fmt/core.h>

#include "foundation/game/GameManager.h"
#include "foundation/tables/TableDataManager.h"
#include "platform/store/SheetStore.h"
#include "screens/kit/Look.h"
#include "screens/map/WorldMapUI.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/popups/shop/PackagePops.h"
#include "screens/popups/shop/ShopPop.h"
#include "screens/popups/stage/GameContinuePop.h"
#include "screens/stage/UI_ThreeMatch.h"
#include "services/purchases/InAppPurchaser.h"

namespace crumbtrail {
namespace {

constexpr int kAdRemovalName = 2;
constexpr int kGoldName = 524, kPackageName = 525, kNoCharge = 526, kConfirm = 527, kCancel = 528;

// A component as well as an interface, so it can live on a scene object while the purchaser knows
// it only as PurchaseScreens.
class PopupPurchaseScreens : public Component, public PurchaseScreens {
public:
    void GoldSetting(int gold) override {
        // The shop credits the gold itself and counts it up, so returning here keeps it from being
        // added twice.
        if (Popups().shoppopchk) return Shop().GoldSetting(gold);
        GameManager::Instance->m_GameData.AddGold(gold);
        RefreshPlayerDisplays();
    }

    void BuyResult(int packageindex) override {
        // Both package pop-ups buy the same four products, so a purchase begun in either one is
        // granted by the first.
        Popups().Get<SpecialItemPop>(Popup::Packages).BuyResult(packageindex);
    }

    void RestoreSetting() override {
        Shop().RestoreSetting();
        // Popup_Pop isn't told which pop-up to close, so it is called only while the offer is
        // showing.
        if (Popups().popup_list[Popup::RemoveAds]->IsActive()) Popups().Popup_Pop();
    }

private:
    static Popup_Manager& Popups() { return Popup_Manager::INSTANCE(); }
    static ShopPop& Shop() { return Popups().Get<ShopPop>(Popup::Shop); }
};

// Starts as the listing for ad removal; a gold pack or package then replaces name and picture. A
// product found in neither list keeps the ad-removal text.
SheetStore::Listing Describe(const std::string& product) {
    SheetStore::Listing listing{LocalText(kAdRemovalName),
                                "shop_no_ads",
                                LocalText(kNoCharge),
                                LocalText(kConfirm),
                                LocalText(kCancel),
                                "plate_cream",
                                "button_green",
                                "button_grey",
                                kDimmerColor};
    if (const int row = ProductRow(kGoldProducts, product); row >= 0) {
        // The pattern comes from the text table, so fmt can't check it at compile time and needs
        // `runtime`. A pack without a known amount is named with 0.
        listing.name =
            fmt::format(fmt::runtime(LocalText(kGoldName)), InAppPurchaser::GoldOfPack(row).value_or(0));
        listing.picture = GoldPicture(row + 1);
    }
    if (const int row = ProductRow(kPackageProducts, product); row >= 0) {
        // Rows count from 0, names and pictures from 1: row 2 becomes number 3 with the picture
        // "package_3".
        listing.name = fmt::format(fmt::runtime(LocalText(kPackageName)), row + 1);
        listing.picture = fmt::format("package_{}", row + 1);
    }
    return listing;
}

}  // namespace

void AddPurchaser(SceneObject& parent) {
    // The screens are added first, as the argument, since the purchaser takes them when it is
    // built.
    parent.Add<InAppPurchaser>(parent.Add<PopupPurchaseScreens>());
}

std::shared_ptr<PurchaseService> MakeSheetStore() {
    // Describe is passed as a function, so its texts are looked up when a listing is asked for,
    // not when the store is made.
    return std::make_shared<SheetStore>(
        Describe, std::vector<std::string>(kAdRemovalProducts.begin(), kAdRemovalProducts.end()));
}

void RefreshPlayerDisplays() {
    WorldMapUI::instance->GoldRefresh();
    Popup_Manager::INSTANCE().Get<GameContinuePop>(Popup::Continue).nowGoldSetting();
    // The booster buttons belong to the stage's own screen, so outside a stage the refresh ends
    // with the gold.
    if (GameManager::Instance->GetGameState() != GAMESTATE::ThreeMatch) return;
    for (int booster = 0; booster < kBoosterCount; ++booster)
        UI_ThreeMatch::Instance->CashItemUpdate(booster);
}

}  // namespace crumbtrail
