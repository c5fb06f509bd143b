/*
 * Plays the first stage in the real program, run as a separate process by a script, and then
 * checks the save it left behind by loading that in this process.
 */
#include <cstdlib>

#include <fmt/core.h>

#include "app/Install.h"
#include "engine/StageTest.h"
#include "foundation/tables/TableDataManager.h"
#include "support/ScratchFolder.h"

namespace crumbtrail {
namespace {

namespace fs = std::filesystem;

/// play-first-run knows where these pages put their buttons and their swap.
constexpr std::string_view kPages = R"([
    {"m_Stage": 1, "m_Page": 0, "m_TextTableIndex": 31, "m_TalkBox_Hight": -150},
    {"m_Stage": 1, "m_Page": 1, "m_TextTableIndex": 24, "m_TalkBox_Hight": -490,
     "List_MaskBoard": [{"coordinate": [2, 3], "touch": true}, {"coordinate": [2, 4], "touch": true}]}])";

using FirstRunTest = GameFixture;

TEST_F(FirstRunTest, InTheRealWindowLeavesTheFirstStagesGoldAndStarsInTheSave) {
    StartGame();
    const auto& prices = TableDataManager::Instance()->m_buyprice;
    // Two stars are won, and each pays its own row of the price table, on top of a new player's
    // gold.
    const int gold = Data().MyGold + prices[BuyPrice::kFirstStarRow].buyprice +
                     prices[BuyPrice::kFirstStarRow + 1].buyprice;

    const ScratchFolder folder;
    const fs::path data = folder.Path() / "data";
    const fs::path program = Install(folder, 1, OneSwapStage(), kPages);
    // The quotes keep paths with spaces whole in the shell.
    const std::string play =
        fmt::format("'{}' '{}' '{}'", CRUMBTRAIL_PLAY_FIRST_RUN, program.string(), data.string());
    ASSERT_EQ(std::system(play.c_str()), 0);

    // Set before the second start, so that the game loads the program's save and not the first
    // one.
    UseDataFolder(data);
    StartGame();
    EXPECT_EQ(Data().MyGold, gold);
    EXPECT_EQ(Data().MyStar, 2);
    EXPECT_EQ(Data().GetBestStarCount(1), 2);
    EXPECT_EQ(Data().NewestStage(), 2);
}

}  // namespace
}  // namespace crumbtrail
