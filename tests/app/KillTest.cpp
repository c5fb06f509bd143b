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

using KillTest = GameFixture;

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

}  // namespace
}  // namespace crumbtrail
