/*
 * Starts the game with one table cut short at a time and plays up to the point where the missing
 * row is read. Each case must log that row, charge nothing and pay nothing, while the rest of the
 * screen goes on working. The cases run in one loop: the table is shortened, the gold noted, the
 * case played, and the log and the gold compared.
 */
#include <functional>
#include <sstream>

#include <fmt/core.h>

#include "platform/store/PurchaseService.h"
#include "platform/system/Resources.h"
#include "screens/popups/stage/GameContinuePop.h"
#include "screens/stage/StageScreenFixture.h"
#include "services/purchases/InAppPurchaser.h"
#include "support/ScratchFolder.h"

namespace crumbtrail {
namespace {

/// A stage author may leave a table shorter than the screens that read it by position expect.
class ShortTablesTest : public StageScreenFixture {
protected:
    /// Starts the program anew with only the first `rows` lines of that table, and the others whole.
    void Shorten(std::string_view table, int rows) {
        // Removing the files of the case before leaves the other tables whole. It has to precede
        // the loading below, which would otherwise read the shortened copy when the same table is
        // cut again.
        for (const auto& entry : std::filesystem::directory_iterator(m_Tables.Path()))
            std::filesystem::remove(entry.path());
        std::istringstream whole(Resources::LoadText(fmt::format("Table/{}", table)).value());
        std::string kept;
        // Keeping 7 lines leaves rows 0 to 6, so row 7 is the first one missing.
        for (std::string line; rows-- > 0 && std::getline(whole, line);) kept += line + '\n';
        m_Tables.Write(fmt::format("{}.txt", table), kept);
        // The tables are read anew by the launch. Pop-ups it may have opened are then cleared and
        // the touch unlocked, so that the case can begin at once.
        Launch();
        Popups().Init();
        Game().m_isTouch = true;
    }

    /// One swap clears it.
    static Stage Winnable() {
        Stage stage = FullStage();
        stage.limit_Move = 1;
        stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 3}};
        return stage;
    }
    /// One swap uses up its moves.
    static Stage Hopeless() {
        Stage stage = FullStage();
        stage.limit_Move = 1;
        return stage;
    }

    void SwapUntil(int popup) {
        Swap({2, 3}, {2, 4});
        ASSERT_TRUE(WaitForPopup(popup));
    }

    // Reports a purchase as completed without going through the sheet, which also works for a
    // product that the shop no longer offers.
    void Complete(std::string_view product) {
        CurrentDevices().store->PurchaseCompleted.Raise(std::string(product));
        Step();
    }

private:
    // Must stay declared before the overlay, whose initializer already uses the folder's path.
    ScratchFolder m_Tables;
    ResourceOverlay m_Overlay{m_Tables.Path(), "Table/"};
};

TEST_F(ShortTablesTest, ARowThatIsMissingIsLoggedAndNeitherChargesNorPays) {
    const struct {
        std::string_view table;
        int rows;
        std::string_view missing;
        std::function<void()> play;
    } kCases[] = {
        {"8_buyprice", 7, "Table/8_buyprice has no row 7",
         [this] {
             // Winning reads the missing row, but the result still comes up and the stars are
             // recorded.
             Enter(Winnable());
             SwapUntil(Popup::Result);
             EXPECT_GT(Data().GetBestStarCount(kLateStage), 0) << "the clear is kept";
         }},
        {"8_buyprice", 1, "Table/8_buyprice has no row 1",
         [this] {
             // Without an advertisement ready, gold would be the way left to continue. As its
             // price is missing, none of the three offers may show, and giving up must still lead
             // on to the end of the game.
             m_Ads->rewardedReady = false;
             Enter(Hopeless());
             SwapUntil(Popup::Continue);
             const auto& pop = Popups().Get<GameContinuePop>(Popup::Continue);
             for (const SceneObject* offer : {pop.continueFree, pop.continueAds, pop.continueGold})
                 EXPECT_FALSE(offer->IsActive()) << "no continue for gold";
             Tap("GiveUp");
             ASSERT_TRUE(WaitForPopup(Popup::GameOver));
         }},
        {"8_buyprice", 5, "Table/8_buyprice has no row 5",
         [this] {
             // With none of this booster left, tapping it opens the offer to buy one.
             Data().SetBoosters(1, 0);
             Enter(FullStage());
             Tap("C_Item2");
             ASSERT_TRUE(WaitForPopup(Popup::BoosterBuy));
             // The purchase is refused: the pop-up stays open, no booster is added, and the gold
             // is compared after the case.
             Tap("Buy");
             Wait(1);
             EXPECT_EQ(Popups().Top(), Popup::BoosterBuy);
             EXPECT_EQ(Data().MyItemCnt[1], 0);
         }},
        {"5_store", 2, "Table/5_store has no row 2",
         [this] {
             Popups().Popup_Push(Popup::Shop);
             ASSERT_TRUE(WaitForPopup(Popup::Shop));
             EXPECT_FALSE(Shown("BuyRow0")) << "no pack is on offer";
             // Two rows are left, so the product of index 2 has no amount to credit.
             Complete(kGoldProducts[2]);
         }},
        {"12_specialitem", 1, "Table/12_specialitem has no row 2",
         [this] {
             Popups().Popup_Push(Popup::Packages);
             ASSERT_TRUE(WaitForPopup(Popup::Packages));
             EXPECT_FALSE(Shown("BuyRow2")) << "the package is not on offer";
             // Noted before the purchase is reported, to show that a package without a row grants
             // no boosters and is not marked as sold.
             const std::vector<int> boosters = Data().MyItemCnt;
             Complete(kPackageProducts[2]);
             EXPECT_EQ(Data().MyItemCnt, boosters);
             EXPECT_FALSE(Data().Packageitem3buychk);
         }},
    };
    for (const auto& [table, rows, missing, play] : kCases) {
        SCOPED_TRACE(missing);
        Shorten(table, rows);
        // Read after the restart inside Shorten() and before the case, so that any difference
        // comes from the case itself.
        const int gold = Data().MyGold;
        play();
        EXPECT_GE(LogCount(missing), 1);
        EXPECT_EQ(Data().MyGold, gold);
        // A failed case may leave the game in a state that would make the following ones fail as
        // well, so the loop stops here.
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace crumbtrail
