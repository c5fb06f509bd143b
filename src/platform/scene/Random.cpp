/*
 * Draws every number from one shared stream, so reseeding it and drawing in the same order repeats
 * them.
 */
#include "platform/scene/Random.h"

#include "platform/core/RandomStream.h"

namespace crumbtrail::Random {
namespace {

RandomStream g_Stream;

}  // namespace

void Seed(std::uint64_t seed) {
    g_Stream = RandomStream(seed);
}

int Int(int min, int end) {
    return g_Stream.Int(min, end);
}

float Float(float min, float max) {
    return g_Stream.Float(min, max);
}

}  // namespace crumbtrail::Random
