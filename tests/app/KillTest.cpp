#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <fmt/core.h>

#include "app/Install.h"
#include "engine/StageTest.h"
#include "foundation/tables/TableDataManager.h"

namespace crumbtrail {
namespace {

namespace fs = std::filesystem;

constexpr int kStage = 7;  ///< The hammer is unlocked by then.
constexpr int kGold = 100'000, kHammer = 0, kPackSize = 4;
/// Those of play-and-kill, taken in turn.
constexpr const char* kMoments[] = {"write", "play", "launch", "purchase"};
constexpr int kShortRun = 3, kLongRun = 40;
constexpr int kBoxStage = 5;  ///< Its first clear earns a gold box.
/// Those of play-gold-box, taken in turn: the kill comes while the result shows, or while the box opens.
constexpr const char* kBoxMoments[] = {"result", "map"};

class KillTest : public GameFixture {
protected:
    /// Runs the command and gives the last number that it printed.
    static int RunCounting(const std::string& command) {
        FILE* output = popen(command.c_str(), "r");
        int count = -1;
        for (int read = 0; std::fscanf(output, "%d", &read) == 1;) count = read;
        EXPECT_EQ(pclose(output), 0) << command;
        return count;
    }

    /// Reads a copy of that save, so that the save itself is left as the killed run left it.
    int GoldIn(const fs::path& data) {
        const fs::path copy = data.string() + "-read";
        fs::copy(data, copy);
        UseDataFolder(copy);
        StartGame();
        return Data().MyGold;
    }
};

TEST_F(KillTest, LeavesASaveThatOpensWithNoHalfPurchase) {
    const char* wanted = std::getenv("CRUMBTRAIL_KILLS");
    const int kills = wanted ? std::stoi(wanted) : kShortRun;
    const ScratchFolder folder;
    // play-and-kill strikes the foot of the first column.
    const fs::path program = Install(folder, kStage, StageOf({"Y B", "B O", "O G", "G Y", "R B"}), "[]");

    // A first run goes straight to the newest stage, and hands out the first boosters on the way.
    const fs::path seed = folder.Path() / "seed";
    UseDataFolder(seed);
    StartGame();
    const std::vector<int> welcome = Data().MyItemCnt;
    const int price = TableDataManager::Instance()->m_buyprice[BuyPrice::kFirstBoosterRow + kHammer].buyprice;
    ASSERT_LT(welcome[kHammer], kPackSize) << "an unpaid pack would go unnoticed";
    for (int booster = 0; booster < kBoosterCount; ++booster) Data().SetBoosters(booster, 0);
    Data().Set(&GameData::GamePlayFirst, true);
    Data().Set(&GameData::MyGold, kGold);
    Data().SetMapPosition(0, kStage - 1);
    Step();
    UseDataFolder(folder.Path() / "elsewhere");

    int bought = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const char* moment = kMoments[kill % std::size(kMoments)];
        SCOPED_TRACE(fmt::format("kill {}, at the {}", kill, moment));
        const fs::path data = folder.Path() / std::to_string(kill);
        fs::copy(seed, data);
        const std::string play = fmt::format("'{}' '{}' '{}' {}", CRUMBTRAIL_PLAY_AND_KILL, program.string(),
                                             data.string(), moment);
        ASSERT_EQ(std::system(play.c_str()), 0);

        UseDataFolder(data);
        StartGame();
        ASSERT_FALSE(fs::exists(data / "prefs.sqlite3.damaged-1"));
        EXPECT_EQ(Data().NewestStage(), kStage);
        const int hammers = Data().MyItemCnt[kHammer];
        const int packs = hammers / kPackSize;
        EXPECT_EQ(Data().MyGold + packs * price, kGold) << hammers << " hammers";
        // The welcome is whole too: the killed run gave all of it, or this one has.
        EXPECT_EQ(Data().MyItemCnt.back(), welcome.back());
        if (HasFailure()) return;
        if (packs > 0) ++bought;
    }

    fmt::print("{} kills, {} of them after the purchase\n", kills, bought);
    if (kills >= kLongRun) {
        EXPECT_GT(bought, 0);
        EXPECT_LT(bought, kills);
    }
}

TEST_F(KillTest, OwesAFirstClearsGoldBoxUntilTheMapHasOpenedIt) {
    const char* wanted = std::getenv("CRUMBTRAIL_KILLS");
    const int kills = wanted ? std::stoi(wanted) : static_cast<int>(std::size(kBoxMoments));
    const ScratchFolder folder;
    const fs::path program = Install(folder, kBoxStage, OneSwapStage(), "[]");

    // A first run goes straight to the newest stage.
    const fs::path seed = folder.Path() / "seed";
    UseDataFolder(seed);
    StartGame();
    const TableDataManager& tables = *TableDataManager::Instance();
    const auto row = std::ranges::find(tables.m_GoldBoxStage, kBoxStage, &GoldBoxStage::stage);
    ASSERT_NE(row, tables.m_GoldBoxStage.end());
    const int box = row->gold;
    const int stars = tables.m_buyprice[BuyPrice::kFirstStarRow].buyprice +
                      tables.m_buyprice[BuyPrice::kFirstStarRow + 1].buyprice;
    const int gold = Data().MyGold;
    Data().Set(&GameData::GamePlayFirst, true);
    Data().SetMapPosition(0, kBoxStage - 1);
    Step();
    UseDataFolder(folder.Path() / "elsewhere");

    for (int kill = 0; kill < kills; ++kill) {
        const char* moment = kBoxMoments[kill % std::size(kBoxMoments)];
        SCOPED_TRACE(fmt::format("kill {}, at the {}", kill, moment));
        const fs::path data = folder.Path() / std::to_string(kill);
        fs::copy(seed, data);
        const std::string play =
            fmt::format("'{}' '{}' '{}' ", CRUMBTRAIL_PLAY_GOLD_BOX, program.string(), data.string());
        RunCounting(play + moment);
        const int killedWith = GoldIn(data);
        UseDataFolder(folder.Path() / "elsewhere");
        const bool paid = killedWith == gold + stars + box;
        const int opened = RunCounting(play + "collect");

        UseDataFolder(data);
        StartGame();
        const bool cleared = Data().GetBestStarCount(kBoxStage) > 0;
        EXPECT_TRUE(cleared || killedWith == gold) << "a clear that was not saved pays nothing";
        EXPECT_EQ(Data().NewestStage(), cleared ? kBoxStage + 1 : kBoxStage);
        EXPECT_EQ(Data().MyGold, cleared ? gold + stars + box : gold);
        EXPECT_EQ(opened, cleared && !paid ? 1 : 0) << "the box opens on the map until it has paid";
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace crumbtrail
