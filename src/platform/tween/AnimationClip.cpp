/*
 * Builds clips from value tracks and timed events through chained calls, and applies the tracks
 * for a given time. The named tracks hold a reference to their object, which must still exist
 * whenever `Sample` runs.
 */
#include "platform/tween/AnimationClip.h"

#include <cassert>

#include "platform/scene/SceneObject.h"

namespace crumbtrail {
namespace {

// Needs keys sorted by time, and holds the first and last values outside their range. The easing
// is that of the key being approached: from 0 at time 0 to 10 at time 1, a linear one gives 2.5 at
// 0.25. The divisor cannot be zero, since `next` lies after `time` and `from` does not.
float ValueAt(const Keyframes& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Keyframe& from = *(next - 1);
    return glm::mix(from.value, next->value,
                    Eased(next->ease, (time - from.time) / (next->time - from.time)));
}

}  // namespace

AnimationClip& AnimationClip::Looping() {
    m_Looping = true;
    return *this;
}

AnimationClip& AnimationClip::Track(std::function<void(float)> apply, Keyframes keys) {
    assert(!keys.empty());
    m_Tracks.push_back({std::move(apply), std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::At(float time, Action event) {
    // Keeps the events sorted; those of equal time stay in the order they were added.
    m_Events.insert(std::ranges::upper_bound(m_Events, time, {}, &ClipEvent::time), {time, std::move(event)});
    return *this;
}

AnimationClip& AnimationClip::X(SceneObject& object, Keyframes keys) {
    // Reads y anew at each sample, so an `X` and a `Y` track can move one object together.
    return Track([&object](float x) { object.SetLocalXY({x, object.LocalPosition().y}); }, std::move(keys));
}

AnimationClip& AnimationClip::Y(SceneObject& object, Keyframes keys) {
    return Track([&object](float y) { object.SetLocalXY({object.LocalPosition().x, y}); }, std::move(keys));
}

AnimationClip& AnimationClip::Scale(SceneObject& object, Keyframes keys) {
    return Track([&object](float scale) { object.SetLocalScale(scale); }, std::move(keys));
}

AnimationClip& AnimationClip::ScaleX(SceneObject& object, Keyframes keys) {
    return Track([&object](float x) { object.SetLocalScale({x, object.LocalScale().y}); }, std::move(keys));
}

AnimationClip& AnimationClip::ScaleY(SceneObject& object, Keyframes keys) {
    return Track([&object](float y) { object.SetLocalScale({object.LocalScale().x, y}); }, std::move(keys));
}

AnimationClip& AnimationClip::Rotation(SceneObject& object, Keyframes keys) {
    return Track([&object](float degrees) { object.SetLocalRotation(degrees); }, std::move(keys));
}

AnimationClip& AnimationClip::Alpha(SceneObject& object, Keyframes keys) {
    return Track([&object](float alpha) { object.SetAlpha(alpha); }, std::move(keys));
}

void AnimationClip::Sample(float time) const {
    // Runs in the order of adding, so a later track wins over an earlier one on the same property.
    // Events are not raised here.
    for (const ValueTrack& track : m_Tracks) track.apply(ValueAt(track.keys, time));
}

}  // namespace crumbtrail
