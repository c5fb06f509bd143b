// Random pressing, dragging and back keys on the whole game. CRUMBTRAIL_RANDOM_FRAMES sets the frames played
// from each saved state, and CRUMBTRAIL_RANDOM_SEED the seed. A frame that takes more than a minute on the
// wall clock ends the run and names itself (CRUMBTRAIL_WATCHDOG_SECONDS sets another limit).

#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "autoplay/library/Moves.h"
#include "autoplay/library/Watchdog.h"
#include "foundation/stage/DataManager.h"
#include "platform/core/RandomStream.h"
#include "platform/input/Input.h"
#include "screens/ScreenTest.h"
#include "screens/kit/Look.h"
#include "screens/map/StageItem.h"
#include "screens/map/StageItemManager.h"

namespace crumbtrail {
namespace {

constexpr int kShortRun = 6000;
/// Long enough to be sure to find the way into a stage.
constexpr int kLongRun = 30000;
/// Longer than any count-up or drive of the truck.
constexpr int kLongestLock = 20 * 60;
/// Longer than any cascade or bonus time.
constexpr int kLongestBusy = 60 * 60;
constexpr int kLastStage = 500;
constexpr float kCellOnScreen = 70;
/// A frame takes milliseconds, even under the sanitizers; one that takes this long hangs.
constexpr double kLongestFrameSeconds = 60;

struct SavedState {
    const char* name;
    int part, stageInPart;  ///< Both 0 for a fresh install.
    int gold, boosters;
    bool adsRemoved = false;
};

constexpr SavedState kStates[] = {
    {"FreshInstall", 0, 0, 0, 0},
    {"Penniless", 0, 12, 0, 0},
    {"BeforeTheRating", 0, 23, 900, 1},
    {"EndOfAPart", 0, 49, 5000, 30},
    {"Rich", 2, 40, 2'000'000'000, 500, true},
    {"LastStage", 6, 99, 20'000, 3},
};

void PrintTo(const SavedState& state, std::ostream* out) {
    *out << state.name;
}

int NumberFromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::stoi(text) : fallback;
}

class RandomInput : public ScreenTest, public testing::WithParamInterface<SavedState> {
protected:
    void SetUp() override {
        m_Devices.seed = m_Seed;
        const SavedState state = GetParam();
        if (state.stageInPart == 0) return;
        SavePlayer([&](GameData& data) {
            data.SetMapPosition(state.part, state.stageInPart);
            ShortenStagesAround(data.NewestStage());
            data.Set(&GameData::MyGold, state.gold);
            data.Set(&GameData::AdsFreeChk, state.adsRemoved);
            for (int booster = 0; booster < kBoosterCount; ++booster)
                data.SetBoosters(booster, state.boosters);
            for (int stage = 1; stage < data.NewestStage(); ++stage) {
                data.SSD_Save(stage, {.BestScore = 1, .BestStartCnt = 1});
                data.SetBestStarCount(stage, 1, false);
            }
        });
    }

    void Act() {
        using enum InputEvent::Type;
        const int choice = m_Dice.Int(0, 100);
        const bool playing = Game().GetGameState() == GAMESTATE::ThreeMatch && Popups().Top() < 0;
        if (playing && choice < 90) return Play();
        switch (m_Dice.Int(0, 20)) {
            case 0: return Do({.type = KeyDown, .key = Key::Back}), Do({.type = KeyUp, .key = Key::Back});
            case 1: return Stroke(AnyPoint(), AnyPoint());
            case 2: return Do({.type = Wheel, .position = AnyPoint(), .wheel = m_Dice.Float(-3, 3)});
            case 3: return Idle(m_Dice.Int(30, 150));
            case 4: return Interrupt();
            default: {
                const Vec2 at = AnyTarget();
                Stroke(at, at);
            }
        }
    }

    /// Steps, and checks after every frame what must always hold.
    void Idle(int frames) {
        for (int frame = 0; frame < frames && !HasFailure(); ++frame, ++m_Frames) {
            Watch();
            Step();
            m_LockedFor = Game().m_isTouch ? 0 : m_LockedFor + 1;
            EXPECT_LT(m_LockedFor, kLongestLock) << "the touch lock stays shut";
            m_BusyFor = WaitsForThePlayer() ? 0 : m_BusyFor + 1;
            EXPECT_LT(m_BusyFor, kLongestBusy) << "the game no longer goes on";
            EXPECT_GE(Data().MyGold, 0);
            for (const int count : Data().MyItemCnt) EXPECT_GE(count, 0);
            m_PopupsSeen.insert(Popups().Top());
            m_ScreensSeen.insert(static_cast<int>(Game().GetGameState()));
        }
    }

    /// From now until the next call, the watchdog gives the frame `m_Frames` its time.
    void Watch() {
        m_Watchdog.Start(
            fmt::format("random input from {}, seed {}, frame {}", GetParam().name, m_Seed, m_Frames));
    }

    const int m_Seed = NumberFromEnvironment("CRUMBTRAIL_RANDOM_SEED", 1);
    RandomStream m_Dice{static_cast<std::uint64_t>(m_Seed * 1000 + GetParam().stageInPart)};
    int m_Frames = 0;
    int m_LockedFor = 0;
    int m_BusyFor = 0;
    std::set<int> m_PopupsSeen;
    std::set<int> m_ScreensSeen;  ///< Game states: the map, the stage, the garage.
    autoplay::Watchdog m_Watchdog{kLongestFrameSeconds};

private:
    static bool WaitsForThePlayer() {
        if (Popups().Top() >= 0) return Popups().popup_list[Popups().Top()]->IsActive();
        switch (Game().GetGameState()) {
            case GAMESTATE::Main: return false;
            case GAMESTATE::WorldMap:
                return !Game().newstageclear || StageItemManager::Instance->laststagechk;
            case GAMESTATE::ThreeMatch: return MatchManager::Instance->IsAtRest();
            case GAMESTATE::CarPort: break;
        }
        return true;
    }

    /// So that clears, continues and game overs come by the dozen.
    void ShortenStagesAround(int newest) {
        for (int number = std::max(1, newest - 6); number <= std::min(newest + 20, kLastStage); ++number) {
            Stage stage = DataManager::LoadStage(number);
            stage.limit_Move = 3;
            stage.missionType = MissionType::OrderN;
            stage.isOrderNMission = true;
            const auto color = std::ranges::find(stage.appearColor, true) - stage.appearColor.begin() + 1;
            stage.missionInfo = {{MissionType::OrderN, static_cast<MissionKind>(color), 6}};
            UseStage(number, stage);
        }
    }

    /// Half of the drags on a board at rest are real moves.
    void Play() {
        const MatchManager& match = *MatchManager::Instance;
        if (!match.IsAtRest() || m_Dice.Int(0, 2) == 0) return Swipe();
        const auto offers = autoplay::FindOffers(match);
        if (offers.empty()) return;
        const autoplay::Move move = autoplay::ChooseForGoals(offers, m_Dice);
        Stroke(ScreenPosition(match.m_ListBoard[move.from]->Object()),
               ScreenPosition(match.m_ListBoard[move.to]->Object()));
    }

    void Do(InputEvent event) {
        m_Runtime->Post(std::move(event));
        Idle(1);
    }

    void Stroke(Vec2 from, Vec2 to) {
        using enum InputEvent::Type;
        Do({.type = PointerDown, .position = from});
        if (from != to) Do({.type = PointerMove, .position = to});
        Do({.type = PointerUp, .position = to});
    }

    void Swipe() {
        constexpr Vec2 kWays[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        const Vec2 from = AnyPoint() * Vec2{0.85f, 0.5f};
        Stroke(from, from + kWays[m_Dice.Int(0, 4)] * kCellOnScreen);
    }

    /// What comes from outside: an advertisement ends, or the window is minimised and restored.
    void Interrupt() {
        if (std::exchange(m_Ads->rewardedShown, 0) > 0) return m_Ads->RewardedAdCompleted.Raise();
        if (m_Dice.Int(0, 4) > 0) return;
        Do({.type = InputEvent::Type::Pause});
        Do({.type = InputEvent::Type::Resume});
    }

    Vec2 AnyPoint() { return kScreenSize * Vec2{m_Dice.Float(-0.5f, 0.5f), m_Dice.Float(-0.5f, 0.5f)}; }

    Vec2 NearTheNewestStage() {
        const StageItemManager& map = *StageItemManager::Instance;
        const int stage = std::max(0, map.TotalnowStage - std::max(0, m_Dice.Int(-3, 3)));
        return glm::clamp(ScreenPosition(map.TotalStage.at(stage)->Object()), kScreenSize / -2.f,
                          kScreenSize / 2.f);
    }

    /// A point on one of the things that take the pointer. A small button is as likely as the dimmer behind
    /// it.
    Vec2 AnyTarget() {
        const bool onMap = Game().GetGameState() == GAMESTATE::WorldMap && Popups().Top() < 0;
        if (onMap && m_Dice.Int(0, 3) == 0) return NearTheNewestStage();
        std::vector<const Collider*> found;
        std::vector<Vec2> points;
        for (int probe = 0; probe < 60; ++probe) {
            const Vec2 point = AnyPoint();
            const Collider* collider = Input::Current().ColliderAt(point);
            if (std::ranges::count(found, collider) > 0) continue;
            found.push_back(collider);
            points.push_back(point);
        }
        return points[m_Dice.Int(0, static_cast<int>(points.size()))];
    }
};

TEST_P(RandomInput, NeverBreaksTheGame) {
    const int frames = NumberFromEnvironment("CRUMBTRAIL_RANDOM_FRAMES", kShortRun);
    Watch();
    Launch();
    while (m_Frames < frames && !HasFailure()) {
        Act();
        Idle(m_Dice.Int(0, 3) == 0 ? 0 : m_Dice.Int(0, 16));
        if (m_Runtime->IsQuitting()) {
            Watch();
            Launch();
        }
    }
    m_Watchdog.Stop();
    // Two lines are no faults: a big turn may run out of voices, and the shop notes a ready advertisement.
    for (const std::string& error : std::set(m_Errors.begin(), m_Errors.end())) {
        EXPECT_THAT(error, testing::ContainsRegex("MaxSound|advertisement is ready"));
    }
    EXPECT_TRUE(frames < kLongRun || m_PopupsSeen.contains(Popup::Mission)) << "no stage was ever started";
    RecordProperty("popups", fmt::format("{}", fmt::join(m_PopupsSeen, " ")));
    RecordProperty("screens", fmt::format("{}", fmt::join(m_ScreensSeen, " ")));
    if (!HasFailure()) return;
    Picture(fmt::format("random_{}", GetParam().name));
    ADD_FAILURE() << "seed " << m_Seed << ", frame " << m_Frames << ", pop-up " << Popups().Top();
}

INSTANTIATE_TEST_SUITE_P(From, RandomInput, testing::ValuesIn(kStates),
                         [](const auto& each) { return each.param.name; });

}  // namespace
}  // namespace crumbtrail
