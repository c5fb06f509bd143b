#include <benchmark/benchmark.h>

#include "../tests/foundation/stage/SampleStages.h"
#include "engine/RulesScene.h"
#include "engine/match/MatchManager.h"
#include "foundation/game/FoundationScene.h"
#include "foundation/game/GameManager.h"
#include "platform/runtime/Runtime.h"
#include "support/FrameMeter.h"

namespace crumbtrail {
namespace {

constexpr int kCentre = kCellCount / 2;

/// Two rainbows in the middle of nothing but special pieces.
Stage FullOfSpecials() {
    using enum ItemType;
    constexpr ItemType kKinds[] = {Butterfly, Line_X, Line_Y, Line_C, Bomb};
    Stage stage = PlainStage();
    stage.missionInfo.front().count = 9999;
    for (int cell = 0; cell < kCellCount; ++cell) {
        const bool isRainbow = cell == kCentre || cell == kCentre - 1;
        stage.items[cell] = isRainbow ? Rainbow : kKinds[cell % std::size(kKinds)];
        if (isRainbow) stage.colors[cell] = ColorType::None;
    }
    return stage;
}

/// Swaps the rainbows, and sets the stage up again as soon as the turn is over.
class RainbowSwapper : public Component {
public:
    void OnFrame() override {
        MatchManager& match = *MatchManager::Instance;
        if (!GameManager::Instance->IsLoaded() || (m_Started && !match.IsAtRest())) return;
        if (std::exchange(m_Started, true) && match.m_ListBoard[kCentre]->Holds(ItemType::Rainbow) &&
            match.GameScore == 0) {
            match.m_ListBoard[kCentre - 1]->m_Item->OnPress();
            match.m_ListBoard[kCentre]->m_Item->OnEnter();
        } else {
            match.StartGame(FullOfSpecials());
        }
    }

private:
    bool m_Started = false;
};

/// The busiest turn that a stage can have, over and over.
void RainbowWithRainbow(benchmark::State& state) {
    const auto display = std::make_shared<MeteredDisplay>();
    Devices devices;
    devices.display = display;
    Runtime runtime(devices);
    runtime.AddScene("Game", [](SceneObject& root) {
        AddRules(root, AddFoundation(root));
        root.AddChild("Player").Add<RainbowSwapper>();
    });
    runtime.LoadScene("Game");
    MeasureFrames(state, runtime, *display);
}
BENCHMARK(RainbowWithRainbow)->Unit(benchmark::kMillisecond)->Iterations(3000);

}  // namespace
}  // namespace crumbtrail
