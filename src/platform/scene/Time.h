#pragma once

#include <cstdint>

namespace crumbtrail {

/// The time of the frame loop, in seconds. It stands still within a frame.
class Time {
public:
    static constexpr float kFrame = 1.f / 60;
    static constexpr float kFixedStep = 0.02f;
    static constexpr float kLongestFrame = 0.1f;
    /// Sums of frame times are off by rounding; two moments closer than this are the same.
    static constexpr float kTolerance = 1e-5f;

    /// Game time since the last frame: capped at `kLongestFrame`, then scaled.
    static float Delta() { return s_Delta; }
    /// Game time since the program started.
    static double Now() { return s_Now; }
    /// The same two without cap or scale.
    static float RealDelta() { return s_RealDelta; }
    static double RealNow() { return s_RealNow; }
    static std::int64_t FrameCount() { return s_FrameCount; }

    static float Scale() { return s_Scale; }
    static void SetScale(float scale) { s_Scale = scale; }

private:
    friend class Runtime;

    static void Reset() {
        s_Delta = s_RealDelta = 0;
        s_Now = s_RealNow = 0;
        s_FrameCount = 0;
        s_Scale = 1;
    }

    static void Advance(float seconds) {
        s_RealDelta = seconds;
        s_RealNow += seconds;
        s_Delta = (seconds < kLongestFrame ? seconds : kLongestFrame) * s_Scale;
        s_Now += s_Delta;
        ++s_FrameCount;
    }

    static inline float s_Delta = 0, s_RealDelta = 0, s_Scale = 1;
    static inline double s_Now = 0, s_RealNow = 0;
    static inline std::int64_t s_FrameCount = 0;
};

}  // namespace crumbtrail
