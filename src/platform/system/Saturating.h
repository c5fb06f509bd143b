#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>

// Arithmetic for gold, scores and counts, which stop at the ends of their range and never wrap.

namespace crumbtrail {

[[nodiscard]] constexpr int SaturateToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// Cuts off the fraction. Not-a-number gives 0.
template <std::floating_point Real>
[[nodiscard]] constexpr int SaturateToInt(Real value) {
    if (value != value) return 0;  // NOLINT(misc-redundant-expression): true for not-a-number alone
    return static_cast<int>(
        std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

[[nodiscard]] constexpr int SaturatingAdd(int a, int b) {
    return SaturateToInt(std::int64_t{a} + b);
}

[[nodiscard]] constexpr int SaturatingSubtract(int a, int b) {
    return SaturateToInt(std::int64_t{a} - b);
}

[[nodiscard]] constexpr int SaturatingMultiply(int a, int b) {
    return SaturateToInt(std::int64_t{a} * b);
}

}  // namespace crumbtrail
