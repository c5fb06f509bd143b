#pragma once

#include <memory>

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/tween/Ease.h"

namespace crumbtrail {

class Graphic;
class SceneObject;
class Timeline;

enum class LoopStyle { Restart, Yoyo };
inline constexpr int kLoopForever = -1;

/// Names a change over time. It plays by itself from the moment it is made, and its handle may be dropped,
/// copied or left empty:
///
///     TweenScale(piece, 0, 0.2f).SetEase(Ease::InBack).OnComplete(done);
///
/// A tween reads its start value when it starts, eases out-quad, goes on while its target is inactive and
/// ends with a destroyed target. A killed tween stays where it is and does not complete.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<Timeline> timeline) : m_Timeline(std::move(timeline)) {}

    Tween& SetDelay(float seconds);
    /// `count` is the number of runs, each way of a yoyo being one.
    Tween& SetLoops(int count, LoopStyle style = LoopStyle::Restart);
    /// Lets `KillTweenGroup` find it. Any address serves as a group's name.
    Tween& SetGroup(const void* group);
    Tween& OnStart(Action action);
    Tween& OnUpdate(Action action);
    Tween& OnComplete(Action action);

    // These mean nothing to a sequence.
    Tween& SetEase(Ease ease);
    /// The value given is an offset. Relative tweens on one target add up.
    Tween& SetRelative();
    /// The duration given is a speed, in units a second.
    Tween& SetSpeedBased();
    /// Rounds to whole units.
    Tween& SetSnapping(bool snapping = true);

    bool IsPlaying() const;
    void Kill();
    /// Jumps to the end and runs the callbacks on the way. An endless tween is killed instead.
    void Complete();

protected:
    friend class Sequence;
    std::shared_ptr<Timeline> m_Timeline;
};

/// Tweens and callbacks on one time line. A tween is set up first and then added; from there on it belongs to
/// the sequence, and is not found by `KillTweens` on its own target.
class Sequence : public Tween {
public:
    /// An empty handle.
    Sequence() = default;
    /// Starts a sequence with `owner` as its target.
    explicit Sequence(SceneObject& owner);

    /// Starts when everything added so far has ended.
    Sequence& Append(const Tween& tween);
    /// Starts together with what was appended last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float time, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Action action);
    Sequence& InsertCallback(float time, Action action);
};

// In the world.
Tween TweenMove(SceneObject& target, Vec3 to, float seconds);
Tween TweenMoveX(SceneObject& target, float to, float seconds);
Tween TweenMoveY(SceneObject& target, float to, float seconds);

// Relative to the parent.
Tween TweenLocalMove(SceneObject& target, Vec3 to, float seconds);
Tween TweenLocalMoveX(SceneObject& target, float to, float seconds);
Tween TweenLocalMoveY(SceneObject& target, float to, float seconds);
Tween TweenScale(SceneObject& target, Vec2 to, float seconds);
Tween TweenScale(SceneObject& target, float to, float seconds);
Tween TweenScaleX(SceneObject& target, float to, float seconds);
Tween TweenScaleY(SceneObject& target, float to, float seconds);
/// Turns the short way round; a relative tween turns the whole angle.
Tween TweenRotation(SceneObject& target, float degrees, float seconds);
Tween TweenYaw(SceneObject& target, float degrees, float seconds);

Tween TweenAlpha(SceneObject& target, float to, float seconds);
// The target of these two is the graphic's object.
Tween TweenAlpha(Graphic& graphic, float to, float seconds);
Tween TweenColor(Graphic& graphic, Color to, float seconds);

/// Hands every value on the way to `apply`.
Tween TweenValue(SceneObject& target, float from, float to, float seconds, std::function<void(float)> apply);

void KillTweens(const SceneObject& target);
/// Kills the tweens of `top` and of everything below it.
void KillTweensWithin(const SceneObject& top);
void KillTweenGroup(const void* group);
bool IsTweening(const SceneObject& target);

}  // namespace crumbtrail
