/*
 * Builds the timelines behind the tween handles and registers them with the current scene's
 * tweens. The factory functions wrap a property in a getter and a setter on a four-number value,
 * and `Play` turns these into a running `ValueTimeline`. The setters of `Tween` then write
 * straight into that shared timeline, so copies of a handle configure the same tween. `Sequence`
 * works on a `SequenceTimeline` in the same way, placing other tweens by time. The kill functions
 * select timelines by target or group.
 */
#include "platform/tween/Tween.h"

#include "platform/core/BlockPool.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Timeline.h"

namespace crumbtrail {
namespace {

using Value = ValueTimeline::Value;

// Unused components are 0 at the start and at the target alike, so they add nothing to the
// distance that a speed-based tween measures.
Value Pack(float v) {
    return {v, 0, 0, 0};
}

Value Pack(Vec2 v) {
    return {v, 0, 0};
}

Value Pack(Vec3 v) {
    return {v, 0};
}

Value Pack(Color c) {
    return {c.r, c.g, c.b, c.a};
}

// `get` is not called here but when the timeline is measured or begins, so the tween can still be
// configured after this returns. Both functions have to stay callable for as long as the tween
// plays.
std::shared_ptr<ValueTimeline> Play(SceneObject& target, Value to, float seconds, ValueTimeline::Getter get,
                                    ValueTimeline::Setter set) {
    auto timeline = std::allocate_shared<ValueTimeline>(PoolAllocator<ValueTimeline>{}, target, to, seconds,
                                                        std::move(get), std::move(set));
    Scene::Current().Tweens().Play(timeline);
    return timeline;
}

/// Moves a whole property of the object.
template <typename T, T (SceneObject::*Get)() const, void (SceneObject::*Set)(T)>
std::shared_ptr<ValueTimeline> PlayProperty(SceneObject& target, T to, float seconds) {
    const auto set = [&target](Value value) {
        // A float property takes the first component; vector types are built from the leading
        // components of the four.
        if constexpr (std::is_same_v<T, float>) {
            (target.*Set)(value.x);
        } else {
            (target.*Set)(T{value});
        }
    };
    return Play(
        target, Pack(to), seconds, [&target] { return Pack((target.*Get)()); }, set);
}

/// Moves one axis of a property and leaves the others to whoever moves them.
template <typename T, T (SceneObject::*Get)() const, void (SceneObject::*Set)(T)>
Tween PlayAxis(SceneObject& target, int axis, float to, float seconds) {
    const auto set = [&target, axis](Value value) {
        // Read afresh at each step, so tweens on X and Y of one object can run together without
        // undoing each other.
        T whole = (target.*Get)();
        whole[axis] = value.x;
        (target.*Set)(whole);
    };
    return Tween(Play(
        target, Pack(to), seconds, [&target, axis] { return Pack((target.*Get)()[axis]); }, set));
}

// The cast is unchecked. It holds because `Sequence` makes its timeline as a `SequenceTimeline`;
// the handle must not be empty.
SequenceTimeline& AsSequence(const std::shared_ptr<Timeline>& timeline) {
    return static_cast<SequenceTimeline&>(*timeline);
}

}  // namespace

// Like the other setters, this needs a handle that names a tween. Set the delay before adding the
// tween to a sequence, which takes the total length at that moment.
Tween& Tween::SetDelay(float seconds) {
    m_Timeline->m_Delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopStyle style) {
    // Any negative count means endless, and 0 becomes a single run.
    m_Timeline->m_Loops = count < 0 ? kLoopForever : std::max(count, 1);
    m_Timeline->m_LoopStyle = style;
    return *this;
}

Tween& Tween::SetGroup(const void* group) {
    m_Timeline->m_Group = group;
    return *this;
}

Tween& Tween::OnStart(Action action) {
    m_Timeline->m_OnStart = std::move(action);
    return *this;
}

Tween& Tween::OnUpdate(Action action) {
    m_Timeline->m_OnUpdate = std::move(action);
    return *this;
}

Tween& Tween::OnComplete(Action action) {
    m_Timeline->m_OnComplete = std::move(action);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    m_Timeline->m_Ease = ease;
    return *this;
}

Tween& Tween::SetRelative() {
    m_Timeline->m_Relative = true;
    return *this;
}

Tween& Tween::SetSpeedBased() {
    m_Timeline->m_SpeedBased = true;
    return *this;
}

Tween& Tween::SetSnapping(bool snapping) {
    m_Timeline->m_Snapping = snapping;
    return *this;
}

bool Tween::IsPlaying() const {
    // Also true while the delay is still running, since only a kill or the completion ends a
    // timeline.
    return m_Timeline && !m_Timeline->IsOver();
}

void Tween::Kill() {
    // Raises a flag and no more: `PlayTo` and `RewindTo` return at once when they see it, so the
    // value stays where it is. An empty handle is ignored.
    if (m_Timeline) m_Timeline->m_Killed = true;
}

void Tween::Complete() {
    if (!IsPlaying()) return;
    // An endless tween has an infinite total length, so there is no end to jump to.
    if (m_Timeline->m_Loops == kLoopForever) return Kill();
    // A callback may well replace this very handle.
    const std::shared_ptr<Timeline> timeline = m_Timeline;
    // `TotalLength` is read for the next call before `PlayTo` could measure. A speed-based tween
    // that has not started would otherwise pass its speed as its length.
    timeline->Measure();
    timeline->PlayTo(timeline->TotalLength());
}

Sequence::Sequence(SceneObject& owner) : Tween(std::make_shared<SequenceTimeline>(owner)) {
    // The sequence is registered with a length of 0 and grows as entries are added. Add them
    // before it is first played, because `PlayTo` completes an empty one at once.
    Scene::Current().Tweens().Play(m_Timeline);
}

Sequence& Sequence::Append(const Tween& tween) {
    // The current end becomes the start for this tween and for later joins. After appending 0.3
    // seconds and joining 0.5, the next append starts at 0.5.
    AsSequence(m_Timeline).m_LastAppend = m_Timeline->m_Length;
    return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) {
    return Insert(AsSequence(m_Timeline).m_LastAppend, tween);
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    // The sequence shares the timeline with the handle. An empty handle gives an entry that plays
    // nothing, though the sequence still lasts at least until `time`.
    AsSequence(m_Timeline).Add(time, tween.m_Timeline, {});
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // The gap counts as the last thing appended, so a tween joined after it starts with the gap
    // and not behind it.
    AsSequence(m_Timeline).m_LastAppend = m_Timeline->m_Length;
    m_Timeline->m_Length += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(Action action) {
    // Leaves `m_LastAppend` alone, so a later `Join` still lines up with the tween or interval
    // before the callback.
    return InsertCallback(m_Timeline->m_Length, std::move(action));
}

Sequence& Sequence::InsertCallback(float time, Action action) {
    AsSequence(m_Timeline).Add(time, nullptr, std::move(action));
    return *this;
}

Tween TweenMove(SceneObject& target, Vec3 to, float seconds) {
    return Tween(PlayProperty<Vec3, &SceneObject::Position, &SceneObject::SetPosition>(target, to, seconds));
}

Tween TweenMoveX(SceneObject& target, float to, float seconds) {
    return PlayAxis<Vec3, &SceneObject::Position, &SceneObject::SetPosition>(target, 0, to, seconds);
}

Tween TweenMoveY(SceneObject& target, float to, float seconds) {
    return PlayAxis<Vec3, &SceneObject::Position, &SceneObject::SetPosition>(target, 1, to, seconds);
}

Tween TweenLocalMove(SceneObject& target, Vec3 to, float seconds) {
    return Tween(
        PlayProperty<Vec3, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition>(target, to, seconds));
}

Tween TweenLocalMoveX(SceneObject& target, float to, float seconds) {
    return PlayAxis<Vec3, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition>(target, 0, to,
                                                                                       seconds);
}

Tween TweenLocalMoveY(SceneObject& target, float to, float seconds) {
    return PlayAxis<Vec3, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition>(target, 1, to,
                                                                                       seconds);
}

Tween TweenScale(SceneObject& target, Vec2 to, float seconds) {
    return Tween(
        PlayProperty<Vec2, &SceneObject::LocalScale, &SceneObject::SetLocalScale>(target, to, seconds));
}

// Uses the same factor for both axes.
Tween TweenScale(SceneObject& target, float to, float seconds) {
    return TweenScale(target, Vec2{to}, seconds);
}

Tween TweenScaleX(SceneObject& target, float to, float seconds) {
    return PlayAxis<Vec2, &SceneObject::LocalScale, &SceneObject::SetLocalScale>(target, 0, to, seconds);
}

Tween TweenScaleY(SceneObject& target, float to, float seconds) {
    return PlayAxis<Vec2, &SceneObject::LocalScale, &SceneObject::SetLocalScale>(target, 1, to, seconds);
}

Tween TweenRotation(SceneObject& target, float degrees, float seconds) {
    auto timeline = PlayProperty<float, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation>(
        target, degrees, seconds);
    // Set after the tween is registered but in time, as `Begin` reads it when the tween starts. It
    // exists on `ValueTimeline` only, hence the typed pointer.
    timeline->m_IsAngle = true;
    return Tween(timeline);
}

// Does not set `m_IsAngle`, so the number is followed as it stands: from 350 to 10 it goes down
// through 180.
Tween TweenYaw(SceneObject& target, float degrees, float seconds) {
    return Tween(
        PlayProperty<float, &SceneObject::LocalYaw, &SceneObject::SetLocalYaw>(target, degrees, seconds));
}

Tween TweenAlpha(SceneObject& target, float to, float seconds) {
    return Tween(PlayProperty<float, &SceneObject::Alpha, &SceneObject::SetAlpha>(target, to, seconds));
}

Tween TweenAlpha(Graphic& graphic, float to, float seconds) {
    const auto get = [&graphic] { return Pack(graphic.m_Color.a); };
    const auto set = [&graphic](Value value) { graphic.m_Color.a = value.x; };
    // Targets the graphic's object, so `KillTweens` and `IsTweening` find it there. The lambdas
    // hold a reference to the graphic itself, which has to outlive the tween.
    return Tween(Play(graphic.Object(), Pack(to), seconds, get, set));
}

Tween TweenColor(Graphic& graphic, Color to, float seconds) {
    const auto get = [&graphic] { return Pack(graphic.m_Color); };
    // Writes all four channels, alpha included, so it competes with a `TweenAlpha` running on the
    // same graphic.
    const auto set = [&graphic](Value value) { graphic.m_Color = {value.x, value.y, value.z, value.w}; };
    return Tween(Play(graphic.Object(), Pack(to), seconds, get, set));
}

Tween TweenValue(SceneObject& target, float from, float to, float seconds, std::function<void(float)> apply) {
    // The start is the fixed `from`, as there is no property to read back; `apply` is the only way
    // the value gets out.
    const auto get = [from] { return Pack(from); };
    auto set = [apply = std::move(apply)](Value value) { apply(value.x); };
    return Tween(Play(target, Pack(to), seconds, get, std::move(set)));
}

void KillTweens(const SceneObject& target) {
    // Compares addresses, so tweens on children are not matched. A sequence is matched by its
    // owner, not by the targets of its entries.
    Scene::Current().Tweens().Kill([&target](const Timeline& tween) { return tween.m_Target == &target; });
}

void KillTweensWithin(const SceneObject& top) {
    Scene::Current().Tweens().Kill([&top](const Timeline& tween) { return tween.m_Target->IsWithin(top); });
}

void KillTweenGroup(const void* group) {
    // Tweens without a group hold null, so a null `group` matches all of those.
    Scene::Current().Tweens().Kill([group](const Timeline& tween) { return tween.m_Group == group; });
}

bool IsTweening(const SceneObject& target) {
    return Scene::Current().Tweens().IsPlaying(
        [&target](const Timeline& tween) { return tween.m_Target == &target; });
}

}  // namespace crumbtrail
