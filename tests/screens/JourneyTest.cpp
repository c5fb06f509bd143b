#include <algorithm>
#include <vector>

#include <malloc.h>

#include "autoplay/library/Moves.h"
#include "engine/match/MatchManager.h"
#include "foundation/tables/TableDataManager.h"
#include "screens/ScreenTest.h"
#include "screens/map/StageItem.h"
#include "screens/map/StageItemManager.h"

namespace crumbtrail {
namespace {

constexpr int kShortJourney = 12;
constexpr int kStagesBetweenRestarts = 7;
/// Far more than the hardest stage needs, with all its retries.
constexpr double kPatience = 4 * 3600;

/// Leaks of a few kilobytes a stage add up to more than this over half the journey.
constexpr std::size_t kMemoryGrowth = 1024 * 1024;

/// What the program has taken from the heap, large blocks included.
std::size_t MemoryInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

/// For each pop-up that comes on the way, the button that does what the back key would. Others have a cross.
constexpr std::pair<int, std::string_view> kWayOn[] = {
    {Popup::Mission, "Play"},
    {Popup::Continue, "GiveUp"},
    {Popup::GoldBox, "Collect"},
};

/// A player who buys nothing and watches nothing, on the shipped stages, with the pointer alone.
class JourneyTest : public ScreenTest {
protected:
    JourneyTest() { m_Devices.audio = std::make_shared<SilentAudioDevice>(); }

    /// The player has no back key.
    void PressKey(Key) = delete;

    /// Does the next thing that the screen calls for, which takes at least a frame.
    void Act() {
        const MatchManager& match = *MatchManager::Instance;
        if (Popups().Top() >= 0) return AnswerPopup();
        if (Game().GetGameState() == GAMESTATE::WorldMap) return PickNewestStage();
        if (!match.IsAtRest()) return Step();
        if (match.m_UIMgr->isTutorial()) return Tap("Btn_Skip");

        if (std::exchange(m_Playing, match.m_StageIndex) != match.m_StageIndex)
            Picture(fmt::format("journey-{:03}", m_Playing));
        const autoplay::Move move = autoplay::ChooseForGoals(autoplay::FindOffers(match), m_Choices);
        const Vec2 from = ScreenPosition(match.m_ListBoard[move.from]->Object());
        const Vec2 to = ScreenPosition(match.m_ListBoard[move.to]->Object());
        if (move.kind != autoplay::Move::Kind::Jump) return DragPointer(from, to);
        Click(from);
        Click(to);
    }

    void AnswerPopup() {
        const int popup = Popups().Top();
        if (!WaitForPopup(popup, 1) || Popups().Top() != popup) return;
        if (popup == Popup::StageClear) return Step();
        if (popup == Popup::GameOver) return Tap("Replay");
        if (popup == Popup::Result) {
            if (Shown("Next")) Tap("Next");
            return;
        }
        const auto* way = std::ranges::find(kWayOn, popup, &std::pair<int, std::string_view>::first);
        Tap(way == std::end(kWayOn) ? "Close" : way->second);
    }

    /// Only if the map has come to rest without starting it.
    void PickNewestStage() {
        const auto movedOn = [] {
            return Popups().Top() >= 0 || Game().GetGameState() != GAMESTATE::WorldMap;
        };
        if (WaitUntil(movedOn, 10) || IsCleared(Data().NewestStage())) return;
        Click(StageItemManager::Instance->TotalStage.at(Data().NewestStage() - 1)->Object());
    }

    /// The stage is won and all that follows is over: the next one is waiting, or the map after the last.
    static bool IsBehind(int stage) {
        if (Popups().Top() == Popup::Mission) return MatchManager::Instance->m_StageIndex > stage;
        return Popups().Top() < 0 && Game().GetGameState() == GAMESTATE::WorldMap &&
               stage == StageItemManager::Instance->MaxStage && IsCleared(stage);
    }

    static bool IsCleared(int stage) { return Data().SSD_GetData(stage).TotalClearCnt > 0; }

    RandomStream m_Choices{1};
    int m_Playing = 0;
};

/// Set CRUMBTRAIL_JOURNEY to the stage to go to, up to 500.
TEST_F(JourneyTest, GoldStarsAndPositionAddUpFromAFreshInstallAcrossRestarts) {
    const char* wanted = std::getenv("CRUMBTRAIL_JOURNEY");
    const int last = wanted ? std::stoi(wanted) : kShortJourney;
    Launch();
    int gold = Data().MyGold, stars = 0;
    // What is in use just after each restart, which starts the game afresh.
    std::vector<std::size_t> memory;
    for (int stage = 1; stage <= last; ++stage) {
        for (const double start = Time::Now(); !IsBehind(stage); Act()) {
            ASSERT_LT(Time::Now() - start, kPatience) << "stage " << stage << ", pop-up " << Popups().Top();
            ASSERT_FALSE(HasFailure()) << "stage " << stage;
        }
        if (stage == StageItemManager::Instance->MaxStage) {
            for (const double start = Time::Now(); Time::Now() - start < 30;) Act();
        }

        const TableDataManager& tables = *TableDataManager::Instance();
        const int earned = Data().SSD_GetData(stage).BestStartCnt;
        stars += earned;
        for (int star = 0; star < earned; ++star)
            gold += tables.m_buyprice[BuyPrice::kFirstStarRow + star].buyprice;
        for (const GoldBoxStage& box : tables.m_GoldBoxStage) gold += box.stage == stage ? box.gold : 0;

        if (stage % kStagesBetweenRestarts == 0 || stage == last) {
            Launch();
            memory.push_back(MemoryInUse());
        }
        ASSERT_EQ(Data().MyStar, stars) << "after stage " << stage;
        ASSERT_EQ(Data().MyGold, gold) << "after stage " << stage;
        ASSERT_EQ(Data().NewestStage(), std::min(stage + 1, StageItemManager::Instance->MaxStage));

        ASSERT_EQ(LogCount("Localizing Data NULL"), 0) << testing::PrintToString(m_Errors);
        m_Log.clear();
        m_Errors.clear();
        if (stage % 49 == 0 || stage == last)
            fmt::print("stage {}: {} gold, {} stars, {} kB in use\n", stage, gold, stars,
                       MemoryInUse() / 1024);
    }

    // Memory has stopped growing: the second half of the journey takes no more than the first did.
    const auto half = memory.begin() + std::ssize(memory) / 2;
    if (half == memory.begin()) return;
    const std::size_t before = *std::max_element(memory.begin(), half);
    for (auto at = half; at != memory.end(); ++at)
        EXPECT_LE(*at, before + kMemoryGrowth) << "after restart " << at - memory.begin() + 1;
}

}  // namespace
}  // namespace crumbtrail
