#include <cstdlib>

#include <fmt/core.h>

#include "engine/StageTest.h"
#include "foundation/json/Json.h"
#include "foundation/tables/TableDataManager.h"
#include "platform/system/Resources.h"
#include "support/ScratchFolder.h"

namespace crumbtrail {
namespace {

namespace fs = std::filesystem;

/// play-first-run knows where these pages put their buttons and their swap.
constexpr std::string_view kPages = R"([
    {"m_Stage": 1, "m_Page": 0, "m_TextTableIndex": 31, "m_TalkBox_Hight": -150},
    {"m_Stage": 1, "m_Page": 1, "m_TextTableIndex": 24, "m_TalkBox_Hight": -490,
     "List_MaskBoard": [{"coordinate": [2, 3], "touch": true}, {"coordinate": [2, 4], "touch": true}]}])";

/// Its one swap wins it with two stars, whatever the bonus time brings.
Stage FirstStage() {
    Stage stage = StageOf({"Y", "B", "O", "GBR", "RRY"});
    stage.limit_Move = 2;
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 3}};
    stage.scoreStar1 = 10;
    stage.scoreStar2 = 20;
    stage.scoreStar3 = 1'000'000;
    return stage;
}

/// Copies the game into `folder`, with that stage and those pages for its own. Gives the program.
fs::path Install(const ScratchFolder& folder) {
    const fs::path program = folder.Path() / "bin/crumbtrail";
    fs::create_directories(program.parent_path());
    fs::create_directories(folder.Path() / "share");
    fs::copy_file(CRUMBTRAIL_PROGRAM, program);
    fs::copy(Resources::Root(), folder.Path() / "share/crumbtrail", fs::copy_options::recursive);
    folder.Write("share/crumbtrail/Data/Stage/1.txt", ToJson(FirstStage()));
    folder.Write("share/crumbtrail/Data/Tutorial.txt", kPages);
    return program;
}

using FirstRunTest = GameFixture;

TEST_F(FirstRunTest, InTheRealWindowLeavesTheFirstStagesGoldAndStarsInTheSave) {
    StartGame();
    const auto& prices = TableDataManager::Instance()->m_buyprice;
    const int gold = Data().MyGold + prices[BuyPrice::kFirstStarRow].buyprice +
                     prices[BuyPrice::kFirstStarRow + 1].buyprice;

    const ScratchFolder folder;
    const fs::path data = folder.Path() / "data";
    const std::string play =
        fmt::format("'{}' '{}' '{}'", CRUMBTRAIL_PLAY_FIRST_RUN, Install(folder).string(), data.string());
    ASSERT_EQ(std::system(play.c_str()), 0);

    UseDataFolder(data);
    StartGame();
    EXPECT_EQ(Data().MyGold, gold);
    EXPECT_EQ(Data().MyStar, 2);
    EXPECT_EQ(Data().GetBestStarCount(1), 2);
    EXPECT_EQ(Data().NewestStage(), 2);
}

}  // namespace
}  // namespace crumbtrail
