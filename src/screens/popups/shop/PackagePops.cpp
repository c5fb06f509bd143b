/*
 * Shows the eight packages in two pop-ups of four rows and grants what was bought. GridSetting has
 * each row read its package, price and bought flag, and a click sends the product to the store. A
 * granted purchase comes back through BuyResult, which credits the player and ends in
 * FinishPurchase. Table rows 0 to 3 belong to the first pop-up and 4 to 7 to the second, and the
 * same number picks the bought flag.
 */
#include "screens/popups/shop/PackagePops.h"

#include <fmt/core.h>

#include "foundation/game/GameManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/TableDataManager.h"
#include "foundation/time/TimeManager.h"
#include "platform/draw/Label.h"
#include "platform/runtime/Devices.h"
#include "platform/store/PurchaseService.h"
#include "platform/ui/UiGrid.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/popups/shop/Purchases.h"
#include "services/purchases/InAppPurchaser.h"

namespace crumbtrail {
namespace {

// Indexed by table row, so the order has to follow the package table.
constexpr bool GameData::*kBought[] = {&GameData::Packageitem1buychk, &GameData::Packageitem2buychk,
                                       &GameData::Packageitem3buychk, &GameData::Packageitem4buychk,
                                       &GameData::Packageitem5buychk, &GameData::Packageitem6buychk,
                                       &GameData::Packageitem7buychk, &GameData::Packageitem8buychk};

GameData& Data() {
    return GameManager::Instance->m_GameData;
}

const std::vector<Packageitem>& Packages() {
    return TableDataManager::Instance()->m_packageitem;
}

}  // namespace

void Specialitem::Init(int row) {
    tableindex = row;
    Object().SetActive(row < std::ssize(Packages()));
    if (!Object().IsActive()) return;
    const Packageitem& package = Packages()[row];
    if (goldcnt) goldcnt->SetText(std::to_string(package.glodcnt));
    itemsetcnt->SetText(fmt::format("Set x {}", package.itemcnt));
    // Adds the row to package_1, so the package kinds must be consecutive and in table order.
    price->SetText(InAppPurchaser::Instance->PriceOr(
        ProductKind{static_cast<int>(ProductKind::package_1) + row}, "$" + package.price));
    closebg->SetActive(Data().*kBought[row]);
    m_Buy->SetActive(!closebg->IsActive());
}

void Specialitem::SpecialbuyClick() {
    PlayEffect("button_click");
    // The second four share the products of the first: table row 6 buys product 6 % 4 = 2.
    CurrentDevices().store->Purchase(kPackageProducts[tableindex % PackagePop::kRows]);
}

void Specialitem2::Init(int row) {
    Specialitem::Init(row + PackagePop::kRows);
    // The base has set `tableindex` and written "Set x 5"; this leaves the bare "5". The base
    // returns early when the table has no such row, so the bound is checked again here.
    itemsetcnt->SetText(tableindex < std::ssize(Packages()) ? std::to_string(Packages()[tableindex].itemcnt)
                                                            : "");
}

void PackagePop::GridSetting() {
    // Init is virtual, so a garage row adds its offset of four here without the grid knowing.
    for (int row = 0; row < kRows; ++row) m_Grid->Child(row).Get<Specialitem>()->Init(row);
}

void PackagePop::FinishPurchase(int packageindex) {
    // The flag comes first because GridSetting reads it to swap the offer for "sold out". Callers
    // credit the goods before this, or the refreshed displays would show the old amounts.
    Data().Set(kBought[packageindex], true);
    RefreshPlayerDisplays();
    GridSetting();
}

void SpecialItemPop::BuyResult(int packageindex) {
    const Packageitem* package = TableRow(Packages(), packageindex, Packageitem::kTable);
    // An index outside the table grants nothing and marks nothing as bought.
    if (!package) return;
    Data().AddGold(package->glodcnt);
    for (int booster = 0; booster < kBoosterCount; ++booster) Data().AddBoosters(booster, package->itemcnt);
    FinishPurchase(packageindex);
}

void SpecialItemPop::ExitClick() {
    PackagePop::ExitClick();
    // The tick takes effect only on leaving. Init doesn't reset it, so it outlasts a reopening of
    // this pop-up.
    if (is3daychk) TimeManager::SetSaleTimer(TimerType::Package);
}

void SpecialItemPop::package3dayClick() {
    is3daychk = !is3daychk;
    spr3daychk->SetActive(is3daychk);
}

void SpecialItemPop2::BuyResult(int packageindex) {
    const Packageitem* package = TableRow(Packages(), packageindex, Packageitem::kTable);
    if (!package) return;
    // Index 5 gives 1, so only booster 1 is granted; index 7 gives 3, which equals the count and
    // grants all.
    const int only = packageindex - kRows;  // The last row has all three.
    for (int booster = 0; booster < kBoosterCount; ++booster) {
        if (only == booster || only == kBoosterCount) Data().AddBoosters(booster, package->itemcnt);
    }
    FinishPurchase(packageindex);
}

}  // namespace crumbtrail
