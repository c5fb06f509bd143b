/*
 * Measures the processor time, draw calls and heap allocations of a runtime's frames. The replaced
 * global operator new bumps a counter, which the measuring loop reads before and after its frames.
 * Textures here drop whatever is pasted into them.
 */
#include "support/FrameMeter.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <new>

#include "platform/runtime/Runtime.h"

namespace {

// Per thread, so it needs no lock and leaves out what other threads allocate.
thread_local std::size_t g_Allocations = 0;

}  // namespace

// The sanitizers bring their own allocator, and nothing is counted under them.
#ifndef __SANITIZE_ADDRESS__
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++g_Allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif

namespace crumbtrail {
namespace {

constexpr int kWarmUpFrames = 60;

class UnusedTexture final : public Texture {
    void Paste(const Image&, int, int) override {}
};

// Counts this thread's processor time only, so sleeping or waiting adds nothing.
double CpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

std::unique_ptr<Texture> MeteredDisplay::CreateTexture(Image) {
    return std::make_unique<UnusedTexture>();
}

void MeasureFrames(benchmark::State& state, Runtime& runtime, const MeteredDisplay& display) {
    for (int frame = 0; frame < kWarmUpFrames; ++frame) runtime.Step();

    std::vector<double> times;
    // Reserved before the counter is read; otherwise the growth of this vector would count as the
    // frames' allocations.
    times.reserve(state.max_iterations);
    int drawCalls = 0;
    const std::size_t allocationsBefore = g_Allocations;
    for ([[maybe_unused]] const auto iteration : state) {
        const double start = CpuMilliseconds();
        runtime.Step();
        times.push_back(CpuMilliseconds() - start);
        drawCalls = std::max(drawCalls, display.DrawCalls());
    }
    const auto allocations = static_cast<double>(g_Allocations - allocationsBefore);

    std::ranges::sort(times);
    // With 3000 frames this is index 2970 of the sorted times, which leaves 29 entries above it.
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["draw_calls"] = drawCalls;
    // kAvgIterations divides the total by the number of iterations.
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
}

}  // namespace crumbtrail
