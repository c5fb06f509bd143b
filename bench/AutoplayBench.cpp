#include <benchmark/benchmark.h>

#include "autoplay/library/Play.h"
#include "autoplay/library/RandomStage.h"
#include "platform/scene/Time.h"

namespace crumbtrail::autoplay {
namespace {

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

}  // namespace
}  // namespace crumbtrail::autoplay
