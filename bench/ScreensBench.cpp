#include <benchmark/benchmark.h>

#include "autoplay/library/Moves.h"
#include "engine/missions/MissionManager.h"
#include "foundation/game/GameManager.h"
#include "platform/runtime/Runtime.h"
#include "screens/GameScene.h"
#include "screens/map/MapView.h"
#include "screens/map/StageItemManager.h"
#include "screens/popups/Popup_Manager.h"
#include "support/FrameMeter.h"

namespace crumbtrail {
namespace {

constexpr int kFrames = 3000;
/// As fast as a flung map, and enough to reach its end.
constexpr float kUnitsPerFrame = 30;

class Scroller : public Component {
public:
    void OnFrame() override {
        MapView& view = *StageItemManager::Instance->m_View;
        view.LookAt(view.Y() + kUnitsPerFrame);
    }
};

/// Swaps whenever the board allows it, towards goals that stay out of reach.
class Player : public Component {
public:
    void OnFrame() override {
        MatchManager& match = *MatchManager::Instance;
        for (MissionInfo& goal : MissionManager::Instance->List_MsInfo_PC) goal.count = kPlenty;
        match.m_CSD.limit_Move = kPlenty;
        if (!match.IsAtRest()) return;
        const autoplay::Move move = autoplay::ChooseForGoals(autoplay::FindOffers(match), m_Choices);
        match.m_ListBoard[move.from]->m_Item->OnPress();
        match.m_ListBoard[move.to]->m_Item->OnEnter();
    }

private:
    static constexpr int kPlenty = 99;
    RandomStream m_Choices{1};
};

/// The whole game, on the map.
class Game {
public:
    Game() {
        m_Devices.display = m_Display;
        Launch();  // Only a returning player starts on the map.
        Launch();
    }

    /// Goes on to a stage, up to where it takes the first move.
    void Enter(int stage) {
        GameManager::Instance->SetGameState(GAMESTATE::ThreeMatch);
        GameManager::Instance->GameStart(stage);
        while (Popup_Manager::INSTANCE().Top() != Popup::Mission) m_Runtime->Step();
        while (Popup_Manager::INSTANCE().Top() >= 0 || !MatchManager::Instance->IsAtRest()) {
            if (Popup_Manager::INSTANCE().Top() == Popup::Mission) {
                m_Runtime->Post({.type = InputEvent::Type::KeyDown, .key = Key::Back});
                m_Runtime->Post({.type = InputEvent::Type::KeyUp, .key = Key::Back});
            }
            for (int frame = 0; frame < 120; ++frame) m_Runtime->Step();
        }
    }

    /// Rests long enough for a hint and a wave of arrows, and makes one move: what a turn at rest needs is
    /// then at hand, and the next rest shows what each of its frames costs.
    void PlayOneTurn() {
        for (int frame = 0; frame < 10 * 60; ++frame) m_Runtime->Step();
        MatchManager& match = *MatchManager::Instance;
        RandomStream choices{1};
        const autoplay::Move move = autoplay::ChooseForGoals(autoplay::FindOffers(match), choices);
        match.m_ListBoard[move.from]->m_Item->OnPress();
        match.m_ListBoard[move.to]->m_Item->OnEnter();
        do {
            m_Runtime->Step();
        } while (!match.IsAtRest());
    }

    void Measure(benchmark::State& state) { MeasureFrames(state, *m_Runtime, *m_Display); }

private:
    void Launch() {
        m_Runtime.emplace(m_Devices);
        m_Runtime->AddScene("Game", BuildGameScene);
        m_Runtime->LoadScene("Game");
        do {
            m_Runtime->Step();
        } while (!GameManager::Instance->IsLoaded());
    }

    std::shared_ptr<MeteredDisplay> m_Display = std::make_shared<MeteredDisplay>();
    Devices m_Devices;
    std::optional<Runtime> m_Runtime;
};

/// From the first stage to the last.
void ScrollWholeMap(benchmark::State& state) {
    Game game;
    GameManager::Instance->Object().Add<Scroller>();
    game.Measure(state);
    state.counters["height"] = StageItemManager::Instance->m_View->Y();
}
BENCHMARK(ScrollWholeMap)->Unit(benchmark::kMillisecond)->Iterations(kFrames);

void StageInPlay(benchmark::State& state) {
    Game game;
    game.Enter(static_cast<int>(state.range(0)));
    GameManager::Instance->Object().Add<Player>();
    game.Measure(state);
    state.counters["score"] = MatchManager::Instance->GameScore;
}
BENCHMARK(StageInPlay)->Arg(133)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(kFrames);

/// The second rest of a stage, which holds a hint and waves of arrows.
void StageAtRest(benchmark::State& state) {
    Game game;
    game.Enter(static_cast<int>(state.range(0)));
    game.PlayOneTurn();
    game.Measure(state);
}
BENCHMARK(StageAtRest)->Arg(133)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(kFrames);

}  // namespace
}  // namespace crumbtrail
