/*
 * Keeps keys sorted by time and joins neighbours with cubic segments. `AddKey` keeps the times
 * distinct, which matters because `Evaluate` and `Slope` divide by the gap between two keys.
 * `Slope` gives a key one tangent for the segments on both sides, so the curve passes through it
 * without a kink.
 */
#include "platform/tween/Curve.h"

#include <algorithm>

namespace crumbtrail {

Curve::Curve(std::initializer_list<Key> keys) {
    for (const Key& key : keys) AddKey(key.time, key.value);
}

void Curve::AddKey(float time, float value) {
    const auto place = std::ranges::lower_bound(m_Keys, time, {}, &Key::time);
    if (place == m_Keys.end() || place->time != time) m_Keys.insert(place, {time, value});
}

float Curve::Evaluate(float time) const {
    if (m_Keys.empty()) return 0;
    const auto next = std::ranges::upper_bound(m_Keys, time, {}, &Key::time);
    if (next == m_Keys.begin()) return m_Keys.front().value;
    if (next == m_Keys.end()) return m_Keys.back().value;

    const auto index = static_cast<std::size_t>(next - m_Keys.begin()) - 1;
    const Key& from = m_Keys[index];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // A cubic Hermite segment.
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (Slope(index) * rest - Slope(index + 1) * t);
}

float Curve::Slope(std::size_t index) const {
    const auto chord = [this](std::size_t from) {
        return (m_Keys[from + 1].value - m_Keys[from].value) / (m_Keys[from + 1].time - m_Keys[from].time);
    };
    if (index == 0) return chord(0);
    if (index + 1 == m_Keys.size()) return chord(index - 1);
    // The harmonic mean of the two chords is shallow enough not to overshoot.
    const float before = chord(index - 1), after = chord(index);
    // Chords of 1 and 3 give 1.5. Where they differ in sign or one is level, the slope is 0, so a
    // peak stays at its key.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace crumbtrail
