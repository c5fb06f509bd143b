#pragma once

#include <cstdint>

namespace crumbtrail {

/// A sequence of random numbers (SplitMix64) that is the same for a seed on every machine.
class RandomStream {
public:
    explicit constexpr RandomStream(std::uint64_t seed = 0) : m_State(Scramble(seed)) {}

    constexpr std::uint64_t Next() { return Scramble(m_State += 0x9e3779b97f4a7c15); }

    /// From `min` up to but not including `end`; `min` when that range is empty.
    constexpr int Int(int min, int end) {
        if (end <= min) return min;
        const auto span = static_cast<std::uint64_t>(std::int64_t{end} - min);
        return static_cast<int>(min + static_cast<std::int64_t>((Next() >> 32) * span >> 32));
    }

    constexpr float Float(float min, float max) {
        return min + (max - min) * (static_cast<float>(Next() >> 40) / (1 << 24));
    }

private:
    static constexpr std::uint64_t Scramble(std::uint64_t bits) {
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    std::uint64_t m_State;
};

}  // namespace crumbtrail
