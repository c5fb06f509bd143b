/*
 * Each effect is a looping component added to the object, so the caller has nothing to update or
 * keep.
 */
#include "screens/kit/Motion.h"

#include "platform/scene/SceneObject.h"
#include "platform/tween/Animator.h"
#include "platform/tween/Tweener.h"

namespace crumbtrail {

void Spin(SceneObject& object, float secondsPerTurn) {
    AnimationClip turn(secondsPerTurn);
    // One even turn of 360 degrees ends where it began, so the loop repeats without a jump.
    turn.Looping().Rotation(object, {{0, 0}, {secondsPerTurn, -360, Ease::Linear}});
    object.Add<Animator>().AddState("Spin", std::move(turn));
}

void Sway(SceneObject& object, Vec2 offset, float seconds) {
    // The resting place is read once, here, so position the object before this call.
    const Vec2 from = object.LocalPosition();
    object.Add<PositionTweener>(from, from + offset, seconds, Tweener::Style::PingPong).m_Ease =
        Ease::InOutSine;
}

void Throb(SceneObject& object, float scale, float seconds) {
    object.Add<ScaleTweener>(Vec2{1}, Vec2{scale}, seconds, Tweener::Style::PingPong).m_Ease =
        Ease::InOutSine;
}

}  // namespace crumbtrail
