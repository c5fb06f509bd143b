/*
 * Holds the stages that the game loads to the rules they must keep: sound limits and scores, no
 * two alike, missions that vary and match the world file, every feature in use, and a recorded
 * seed that clears each one played. The stages are loaded once by Stages() and shared read-only by
 * the tests. The last two tests play them with autoplay, and kStride thins out how many plays that
 * takes.
 */
#include <map>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "autoplay/library/Play.h"
#include "compose/library/Calibration.h"
#include "compose/library/Flow.h"
#include "compose/library/Project.h"
#include "foundation/save/MapParts.h"
#include "foundation/stage/DataManager.h"
#include "platform/system/Resources.h"

namespace crumbtrail::compose {
namespace {

/// The sanitizers make a play many times slower, so they get every seventh.
#ifdef __SANITIZE_ADDRESS__
constexpr int kStride = 7;
#else
constexpr int kStride = 1;
#endif

// The first call loads every stage and later calls return the same map. It is const, so one test
// cannot change what the next one sees.
const std::map<int, Stage>& Stages() {
    static const std::map<int, Stage> stages = [] {
        std::map<int, Stage> loaded;
        for (const int number : AllStageNumbers()) loaded[number] = DataManager::LoadStage(number);
        return loaded;
    }();
    return stages;
}

TEST(ShippedStages, LoadAndAreWellMade) {
    ASSERT_EQ(Stages().size(), 535u);
    std::map<std::string, int> layouts;
    for (const auto& [number, stage] : Stages()) {
        SCOPED_TRACE(number);
        EXPECT_GE(stage.limit_Move, kFewestMoves);
        EXPECT_LE(stage.limit_Move, kMostMoves);
        EXPECT_TRUE(0 < stage.scoreStar1 && stage.scoreStar1 < stage.scoreStar2 &&
                    stage.scoreStar2 < stage.scoreStar3);
        EXPECT_EQ(FindDeadCell(stage), std::nullopt);
        // The layout leaves out goals, moves and scores, so two stages that differ only in those
        // still count as alike. emplace keeps the first entry: if stages 12 and 40 had one layout,
        // 40 would get 12 back and fail under its own trace.
        const std::string layout = ToJson(stage.panels) + ToJson(stage.items) + ToJson(stage.DropDirs);
        EXPECT_EQ(layouts.emplace(layout, number).first->second, number) << "share a layout";
    }
}

TEST(ShippedStages, AgreeWithTheWorldFileAndKeepChangingTheirMission) {
    const WorldData world = DataManager::LoadWorld();
    EXPECT_EQ(std::ssize(world.m_DicMissionType), kMapStageCount);
    int run = 0;
    for (int number = 1; number <= kMapStageCount; ++number) {
        const MissionType type = Stages().at(number).missionType;
        EXPECT_EQ(world.m_DicMissionType.at(std::to_string(number)), type) << number;
        // Counts how many stages in a row have had this mission. Opening stages set it back to 1,
        // so repeats among them are allowed, but the last of them can be the first of a run. Four
        // equal missions after that count 1, 2, 3, 4, and the fourth fails.
        run = number > kOpeningStages && type == Stages().at(number - 1).missionType ? run + 1 : 1;
        EXPECT_LE(run, 3) << number;
    }
}

/// Fails for each member, other than the exempt, that fewer than three stages use.
template <typename Enum, typename Uses>
void ExpectAllInUse(Uses uses, std::vector<Enum> exempt = {}) {
    for (const auto& [member, name] : AllMembers<Enum>()) {
        if (std::ranges::count(exempt, member) > 0) continue;
        const Enum wanted = member;
        EXPECT_GE(
            std::ranges::count_if(Stages(), [&](const auto& entry) { return uses(entry.second, wanted); }), 3)
            << name;
    }
}

TEST(ShippedStages, UseEverythingSeveralTimes) {
    ExpectAllInUse<MissionType>(
        [](const Stage& stage, MissionType type) { return stage.missionType == type; });
    ExpectAllInUse<PanelType>([](const Stage& stage, PanelType type) {
        return std::ranges::any_of(stage.panels,
                                   [type](const Pannels& cell) { return cell.Find(type) != nullptr; });
    });
    // The exempt items may be missing from the boards without failing the test.
    ExpectAllInUse<ItemType>(
        [](const Stage& stage, ItemType type) { return std::ranges::count(stage.items, type) > 0; },
        {ItemType::CondItem_Last, ItemType::BonusCross, ItemType::BonusBomb});
    ExpectAllInUse<DROP_DIR>(
        [](const Stage& stage, DROP_DIR side) {
            // Each entry of DropDirs is itself a list. Only a cell whose list is exactly this one
            // side counts, not a cell that has the side among others.
            return std::ranges::count(stage.DropDirs, std::vector{side}) > 0;
        },
        {DROP_DIR::List});
}

TEST(ShippedStages, AreClearedFromTheirRecordedSeeds) {
    const StageLines seeds = ReadStageLines(paths::kSeeds);
    for (const auto& [number, stage] : Stages()) {
        if (number % kStride != 0) continue;
        autoplay::PlayOptions options;
        options.stageNumber = number;
        // A stage without a line in the seeds file makes at() throw, so a new stage needs its seed
        // recorded too.
        options.seed = ToNumber(seeds.at(number).at(0));
        const autoplay::PlayResult result = autoplay::PlayStage(stage, options);
        EXPECT_EQ(result.outcome, autoplay::Outcome::Clear)
            << autoplay::ToJsonLine(result) << result.fault
            << "\nAfter a change of the rules, record the seeds anew: build/release/bin/compose seeds";
    }
}

TEST(ShippedStages, EverySwapThatTheTutorialShowsMakesTheShownMatchOnAnySeed) {
    int swaps = 0;
    for (const auto& page : nlohmann::json::parse(*Resources::LoadText("Data/Tutorial"))) {
        const auto holes = page.value("List_MaskBoard", nlohmann::json::array());
        // A page shows a swap if it has at least two holes and the second is marked for touch.
        // Holes 0 and 1 are then the two cells to swap.
        if (holes.size() < 2 || !holes[1].value("touch", false)) continue;
        ++swaps;
        const auto cell = [&holes](int hole) {
            return CellIndex(holes[hole]["coordinate"][0], holes[hole]["coordinate"][1]);
        };
        std::size_t shownCells = 0;
        autoplay::PlayOptions options;
        options.script.emplace();
        options.atRest = [&] {
            for (const autoplay::Offer& offer : autoplay::FindOffers(*MatchManager::Instance)) {
                // An offer may list the same swap from either end, so both directions are
                // accepted.
                const bool forwards = offer.move.from == cell(0) && offer.move.to == cell(1);
                if (!forwards && (offer.move.from != cell(1) || offer.move.to != cell(0))) continue;
                const bool combines = offer.move.kind == autoplay::Move::Kind::Combination;
                // Either way the match taken is the one at hole 1: atTo when the move runs
                // forwards, atFrom when it runs backwards. One is added for the other swapped
                // cell, so a match of three needs four holes. A combination involves just the two
                // swapped cells.
                shownCells = combines ? 2 : 1 + (forwards ? offer.atTo : offer.atFrom).size();
            }
        };
        // With a stride of 1 this plays seeds 1 to 100; with 7 it plays 1, 8, 15 and so on to 99,
        // which is 15 plays.
        for (options.seed = 1; options.seed <= 100; options.seed += kStride) {
            // Cleared for each seed, so that a board which never offers the swap fails instead of
            // passing on the count of the seed before.
            shownCells = 0;
            autoplay::PlayStage(Stages().at(page["m_Stage"]), options);
            ASSERT_EQ(shownCells, holes.size()) << "stage " << page["m_Stage"] << ", seed " << options.seed;
        }
    }
    // Keeps the test from passing when no page was recognised as a swap.
    EXPECT_GT(swaps, 0);
}

}  // namespace
}  // namespace crumbtrail::compose
