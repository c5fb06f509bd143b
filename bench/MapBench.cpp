#include <benchmark/benchmark.h>

#include "foundation/game/GameManager.h"
#include "platform/runtime/Runtime.h"
#include "screens/GameScene.h"
#include "screens/map/MapView.h"
#include "screens/map/StageItemManager.h"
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

void LoadGame(Runtime& runtime) {
    runtime.AddScene("Game", BuildGameScene);
    runtime.LoadScene("Game");
    do {
        runtime.Step();
    } while (!GameManager::Instance->IsLoaded());
}

/// From the first stage to the last.
void ScrollWholeMap(benchmark::State& state) {
    const auto display = std::make_shared<MeteredDisplay>();
    Devices devices;
    devices.display = display;
    {
        Runtime firstRun(devices);  // Only a returning player starts on the map.
        LoadGame(firstRun);
    }
    Runtime runtime(devices);
    LoadGame(runtime);
    GameManager::Instance->Object().Add<Scroller>();
    MeasureFrames(state, runtime, *display);
    state.counters["height"] = StageItemManager::Instance->m_View->Y();
}
BENCHMARK(ScrollWholeMap)->Unit(benchmark::kMillisecond)->Iterations(kFrames);

}  // namespace
}  // namespace crumbtrail
