/*
 * Grants what the store reports as bought. While the component is enabled it listens to the
 * store's completed and failed events. A completed product's name is looked up in the three
 * product lists, and its row there leads to gold, a package or the removal of advertisements,
 * which the screens then carry out or show. A failed purchase is only logged.
 */
#include "services/purchases/InAppPurchaser.h"

#include "foundation/game/GameManager.h"
#include "foundation/tables/TableDataManager.h"
#include "foundation/time/TimeManager.h"
#include "platform/ads/Advertising.h"
#include "platform/runtime/Devices.h"
#include "platform/store/PurchaseService.h"
#include "platform/system/Log.h"

namespace crumbtrail {
namespace {

constexpr std::string_view kNoPrice = "null";

}  // namespace

// The handlers capture this and are registered under it, so OnDisable has to remove both by the
// same key.
void InAppPurchaser::OnEnable() {
    PurchaseService& store = *CurrentDevices().store;
    store.PurchaseCompleted.Join(this,
                                 [this](const std::string& product) { PurchaseCompletedHandler(product); });
    store.PurchaseFailed.Join(this, [this](const std::string& product) { PurchaseFailedHandler(product); });
}

void InAppPurchaser::OnDisable() {
    CurrentDevices().store->PurchaseCompleted.Leave(this);
    CurrentDevices().store->PurchaseFailed.Leave(this);
}

void InAppPurchaser::PurchaseCompletedHandler(const std::string& product) {
    // The position in the list doubles as the table row: "gold_10000" is row 1. A name in none of
    // the lists grants nothing.
    if (const int row = ProductRow(kGoldProducts, product); row >= 0) {
        if (const std::optional<int> gold = GoldOfPack(row)) m_Screens.GoldSetting(*gold);
    }
    if (const int row = ProductRow(kPackageProducts, product); row >= 0) m_Screens.BuyResult(row);
    if (ProductRow(kAdRemovalProducts, product) < 0) return;
    GameManager::Instance->m_GameData.Set(&GameData::AdsFreeChk, true);
    CurrentDevices().advertising->RemoveAds();
    m_Screens.RestoreSetting();
}

void InAppPurchaser::PurchaseFailedHandler(const std::string& product) {
    LogInfo("The purchase of product {} has failed.", product);
}

std::string InAppPurchaser::LocalePrice(ProductKind /*kind*/) const {
    return std::string(kNoPrice);
}

// LocalePrice gives "null" for every kind, so a table price of "2200" comes back unchanged.
std::string InAppPurchaser::PriceOr(ProductKind kind, const std::string& tablePrice) const {
    const std::string price = LocalePrice(kind);
    return price == kNoPrice ? tablePrice : price;
}

void InAppPurchaser::RestorePurchases() {
    CurrentDevices().store->RestorePurchases();
}

std::optional<int> InAppPurchaser::GoldOfPack(int row) {
    const ShopList* pack = TableRow(TableDataManager::Instance()->m_ShopList, row, ShopList::kTable);
    if (!pack) return std::nullopt;
    return TimeManager::Instance()->supersaletimechk ? pack->salegold : pack->gold;
}

}  // namespace crumbtrail
