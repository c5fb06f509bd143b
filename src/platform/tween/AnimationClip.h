#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/tween/Ease.h"

namespace crumbtrail {

class SceneObject;

/// A value at a time, and the ease of the way there from the key before.
struct Keyframe {
    float time, value;
    Ease ease = Ease::InOutSine;
};
using Keyframes = std::vector<Keyframe>;

/// An animation as data: keyed values of certain objects, and events at certain times. An `Animator` plays
/// it.
///
///     AnimationClip(0.3f).Scale(card, {{0, 0.5f}, {0.3f, 1, Ease::OutBack}}).At(0.3f, opened)
class AnimationClip {
public:
    explicit AnimationClip(float length = 0) : m_Length(length) {}

    AnimationClip& Looping();
    /// Hands the keyed value to `apply`. Keys are in order of time; the outer ones hold before and after.
    AnimationClip& Track(std::function<void(float)> apply, Keyframes keys);
    /// Calls `event` when the play reaches `time`.
    AnimationClip& At(float time, Action event);

    // Tracks of an object's local values.
    AnimationClip& X(SceneObject& object, Keyframes keys);
    AnimationClip& Y(SceneObject& object, Keyframes keys);
    AnimationClip& Scale(SceneObject& object, Keyframes keys);
    AnimationClip& ScaleX(SceneObject& object, Keyframes keys);
    AnimationClip& ScaleY(SceneObject& object, Keyframes keys);
    AnimationClip& Rotation(SceneObject& object, Keyframes keys);
    AnimationClip& Alpha(SceneObject& object, Keyframes keys);

    float Length() const { return m_Length; }
    /// Sets every track to its value at `time`.
    void Sample(float time) const;

private:
    friend class Animator;

    struct ValueTrack {
        std::function<void(float)> apply;
        Keyframes keys;
    };
    struct ClipEvent {
        float time;
        Action call;
    };

    float m_Length;
    bool m_Looping = false;
    std::vector<ValueTrack> m_Tracks;
    std::vector<ClipEvent> m_Events;  ///< In order of time.
};

}  // namespace crumbtrail
