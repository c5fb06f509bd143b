#pragma once

#include <algorithm>
#include <array>
#include <numeric>

namespace crumbtrail {

/// How many stages each part of the world map holds.
inline constexpr std::array<int, 7> kMapPartSizes = {50, 50, 100, 100, 50, 50, 100};
inline constexpr int kMapPartCount = static_cast<int>(kMapPartSizes.size());

/// How many stages lie in the parts before `part`.
constexpr int StagesBeforePart(int part) {
    return std::accumulate(kMapPartSizes.begin(), kMapPartSizes.begin() + std::clamp(part, 0, kMapPartCount),
                           0);
}

inline constexpr int kMapStageCount = StagesBeforePart(kMapPartCount);

/// Stage numbers above this one are special missions, which lie off the map and keep no record.
inline constexpr int kSpecialStageBase = 10000;

}  // namespace crumbtrail
