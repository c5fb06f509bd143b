#pragma once

#include <cstdint>

/// The random numbers of the play, seeded by the runtime. Drawing never takes from them.
namespace crumbtrail::Random {

void Seed(std::uint64_t seed);

/// From `min` up to but not including `end`; `min` when that range is empty.
int Int(int min, int end);

float Float(float min, float max);

}  // namespace crumbtrail::Random
