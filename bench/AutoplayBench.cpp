#include <benchmark/benchmark.h>

#include "autoplay/library/Play.h"
#include "autoplay/library/RandomStage.h"
#include "foundation/stage/DataManager.h"
#include "platform/scene/Time.h"

namespace crumbtrail::autoplay {
namespace {

constexpr int kShippedStages = 500;

/// Whole plays, start-up included. The argument is the kind of stage, as `RandomStage` numbers them.
void Autoplay(benchmark::State& state) {
    int number = static_cast<int>(state.range(0));
    double gameSeconds = 0;
    for ([[maybe_unused]] auto play : state) {
        gameSeconds += PlayStage(RandomStage(number += 4), {}).frames * Time::kFrame;
    }
    state.counters["game_seconds"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(Autoplay)->ArgName("mix")->DenseRange(0, 2)->Iterations(50)->Unit(benchmark::kMillisecond);

/// One play of each of the game's stages, from the first to the last, as `autoplay --stages 1-500` plays
/// them. `game_seconds` is how many seconds of play pass in one second of one core.
void ShippedStages(benchmark::State& state) {
    int number = 0;
    double gameSeconds = 0;
    int cleared = 0;
    for ([[maybe_unused]] auto play : state) {
        ++number;
        PlayOptions options;
        options.stageNumber = number;
        const PlayResult result = PlayStage(DataManager::LoadStage(number), options);
        gameSeconds += static_cast<double>(result.frames) * Time::kFrame;
        cleared += result.outcome == Outcome::Clear;
    }
    state.counters["game_seconds"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["cleared"] = cleared;
}
BENCHMARK(ShippedStages)->Iterations(kShippedStages)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace crumbtrail::autoplay
