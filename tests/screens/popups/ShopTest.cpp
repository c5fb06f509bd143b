/*
 * Buys gold, packages and the removal of advertisements through the store's sheet and checks what
 * is credited, shown and saved. Buy() goes the player's way through the sheet, while some tests
 * raise a completed purchase directly to have it arrive when no shop is open. Amounts come from
 * the tables, so the tests follow a change of prices.
 */
#include <gmock/gmock.h>

#include "foundation/tables/TableDataManager.h"
#include "foundation/time/TimeManager.h"
#include "platform/store/PurchaseService.h"
#include "screens/ScreenTest.h"
#include "screens/map/WorldMapUI.h"

namespace crumbtrail {
namespace {

using testing::Each;

class ShopTest : public ScreenTest {
protected:
    void SetUp() override {
        SavePlayer([](GameData& data) { data.Set(&GameData::MyGold, 0); });
        Launch();
        Wait(1);
    }

    void Open(int popup) {
        Popups().Popup_Push(popup);
        ASSERT_TRUE(WaitForPopup(popup));
        ExpectTextsFit();
    }

    // The sheet needs a moment to appear before a choice can be tapped; the longer wait afterwards
    // lets the purchase arrive and the gold count up.
    void Buy(std::string_view button, std::string_view choice = "StoreConfirm") {
        Tap(button);
        Wait(0.5f);
        Picture("store");
        Tap(choice);
        Wait(2);
    }

    static const TableDataManager& Tables() { return *TableDataManager::Instance(); }
};

TEST_F(ShopTest, EveryGoldPackIsCreditedCountedUpAndKept) {
    Open(Popup::Shop);
    Picture("shop");
    // A cancelled purchase is logged and pays nothing: the running sum below still starts from
    // zero.
    Buy("BuyRow0", "StoreCancel");
    EXPECT_EQ(LogCount("The purchase of product gold_2000 has failed."), 1);

    int gold = 0;
    for (int row = 0; row < 6; ++row) {
        Buy(fmt::format("BuyRow{}", row));
        gold += Tables().m_ShopList[row].gold;
        EXPECT_EQ(Data().MyGold, gold);
        EXPECT_TRUE(Says(std::to_string(gold)));
    }
    Launch();
    EXPECT_EQ(Data().MyGold, gold);
}

TEST_F(ShopTest, HotTimeGivesTheSaleAmountsAlsoWhenTheShopHasClosed) {
    TimeManager::Instance()->supersaletimechk = true;
    Open(Popup::Shop);
    Picture("shop_sale");
    Tap("BuyRow2");
    // The sheet lies over the shop, so the first press closes just the sheet. It takes a second
    // press to leave the shop.
    PressKey(Key::Back);
    Wait(1);
    EXPECT_EQ(Popups().Top(), Popup::Shop) << "the key was the sheet's";
    EXPECT_FALSE(CurrentDevices().store->IsShowing());

    PressKey(Key::Back);
    ASSERT_TRUE(WaitForPopup(-1));
    // The purchase completes after the shop has closed and still gets the sale amount of row 2.
    // The unknown product adds nothing to it.
    CurrentDevices().store->PurchaseCompleted.Raise("gold_28000");
    CurrentDevices().store->PurchaseCompleted.Raise("no_such_product");
    EXPECT_EQ(Data().MyGold, Tables().m_ShopList[2].salegold);
}

TEST_F(ShopTest, ClosingTheShopAfterANoticeLeavesTheMapWorking) {
    // With no advertisement ready, the tap on the free coin brings up a notice over the shop.
    m_Ads->rewardedReady = false;
    Open(Popup::Shop);
    Tap("FreeCoin");
    ASSERT_TRUE(WaitForPopup(Popup::Notice));
    PressKey(Key::Back);
    ASSERT_TRUE(WaitForPopup(Popup::Shop));
    Tap("Close");
    ASSERT_TRUE(WaitForPopup(-1));
    EXPECT_FALSE(Popups().shoppopchk);

    // Gold counted up on the map must give the touch back, which it could not if the shop still
    // passed for open.
    WorldMapUI::instance->GoldSetting(300);
    EXPECT_TRUE(WaitUntil([] { return Game().m_isTouch; }));
    EXPECT_TRUE(Says("300"));
}

TEST_F(ShopTest, RemovingAdvertisementsClosesTheOfferSellsOutAndCanBeRestored) {
    Open(Popup::RemoveAds);
    Picture("remove_ads");
    Buy("Buy");
    EXPECT_EQ(Popups().Top(), -1);
    EXPECT_TRUE(m_Ads->removed);
    Launch();
    EXPECT_TRUE(Data().AdsFreeChk);
    Open(Popup::Shop);
    EXPECT_TRUE(Shown("SoldOut"));

    // Clearing the flag imitates a player whose save has lost the purchase; restoring sets it
    // again without a new sheet.
    Data().Set(&GameData::AdsFreeChk, false);
    CurrentDevices().store->RestorePurchases();
    EXPECT_TRUE(Data().AdsFreeChk);
}

TEST_F(ShopTest, PackagesSellOnceAndTheGaragesAreGrantedAsTheFirstFour) {
    int gold = 0, boosters = Data().MyItemCnt[0];
    // The expected sums grow inside the checks, so this is to be called exactly once for each
    // purchase. All booster kinds are compared with one number, which requires them to start out
    // equal.
    const auto expectGranted = [&](int row) {
        EXPECT_EQ(Data().MyGold, gold += Tables().m_packageitem[row].glodcnt);
        EXPECT_THAT(Data().MyItemCnt, Each(boosters += Tables().m_packageitem[row].itemcnt));
    };
    const auto showsGold = [&](int row) { return Says(std::to_string(Tables().m_packageitem[row].glodcnt)); };
    Open(Popup::TruckPackages);
    Picture("truck_packages");
    // The garages' pop-up shows none of the amounts of rows 4 to 7. Buying its first row grants
    // row 0 and marks package 1 as sold, not package 5.
    for (int row = 4; row < 8; ++row) EXPECT_FALSE(showsGold(row)) << row;
    Buy("BuyRow0");
    expectGranted(0);
    EXPECT_TRUE(Data().Packageitem1buychk);
    EXPECT_FALSE(Data().Packageitem5buychk);

    Launch();
    Open(Popup::Packages);
    Picture("packages");
    for (int row = 0; row < 4; ++row) EXPECT_TRUE(showsGold(row)) << row;
    for (int row = 1; row < 4; ++row) {
        // The package bought just before is no longer for sale. For row 1 that is the one bought
        // as a garage before the restart.
        EXPECT_FALSE(Shown(fmt::format("BuyRow{}", row - 1)));
        Buy(fmt::format("BuyRow{}", row));
        expectGranted(row);
    }
}

}  // namespace
}  // namespace crumbtrail
