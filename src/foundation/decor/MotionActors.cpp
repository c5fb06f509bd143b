/*
 * Moves objects with tweens that run beside the routines: nothing waits for a tween itself, so the
 * waits must match the durations. Several runs end as their last tween starts, and the wait that
 * opens the next run gives it time to finish. Disabling an actor calls Rest, which puts back the
 * kept scale or position where there is one.
 */
#include "foundation/decor/MotionActors.h"

#include <cmath>

#include "foundation/decor/AnimationManager.h"
#include "foundation/decor/EffectActors.h"
#include "platform/scene/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweener.h"

namespace crumbtrail {

void Spring::OnCreate() {
    m_StartScale = Object().LocalScale();
}

void Spring::PlayOnce() {
    // Passing false makes Co_Play ignore IsLoop, so Jump gets a single squash even from a looping
    // spring.
    if (CanStart()) StartRoutine(Co_Play(false));
}

Routine Spring::Co_Run() {
    // With a RepeatTime of 0.2 the spring shrinks from 0.2 to 0.4 seconds and rises until 0.6,
    // though the run itself ends at 0.4.
    co_await Seconds{RepeatTime};
    TweenScaleY(Object(), MinScale, RepeatTime).SetGroup(this);
    co_await Seconds{RepeatTime};
    TweenScaleY(Object(), MaxScale, RepeatTime).SetGroup(this);
}

void Spring::Rest() {
    KillTweenGroup(this);
    if (m_StartScale != Vec2{0}) Object().SetLocalScale(m_StartScale);
}

void VerticalActor::OnCreate() {
    m_StartPos = Object().LocalPosition();
}

void VerticalActor::MoveBy(int distance, float seconds) {
    // The move is relative, so a rise of 10 and a fall of 8 leave the object 2 higher after each
    // run.
    TweenLocalMoveY(Object(), distance, seconds).SetRelative().SetSnapping(Snapping).SetGroup(this);
}

void VerticalActor::Rest() {
    KillTweenGroup(this);
    // The origin stands for "no place kept", like the spring's zero scale.
    if (m_StartPos != Vec3{0}) Object().SetLocalPosition(m_StartPos);
}

void Jump::OnCreate() {
    VerticalActor::OnCreate();
    m_Spring = Object().Get<Spring>();
}

Routine Jump::Co_Run() {
    // Covers the spring's opening wait and its shrinking. With the default times the squash starts
    // at 0.2 seconds, the rise at 0.6, the fall at 1.2, the second squash at 1.4, and the landing
    // is at 1.8.
    const float squashTime = 2 * m_Spring->RepeatTime;
    co_await Seconds{DelayTime};
    m_Spring->PlayOnce();
    co_await Seconds{squashTime};
    MoveBy(UpMove, RepeatTime);
    co_await Seconds{RepeatTime};
    MoveBy(-DownMove, RepeatTime);
    // RepeatTime must be at least squashTime, or the fall is over before the squash is.
    co_await Seconds{RepeatTime - squashTime};  // The squash begins before the fall ends.
    m_Spring->PlayOnce();
    co_await Seconds{squashTime};
}

void Dounce::OnFirstFrame() {
    if (!Effect) Effect = AnimationManager::EffectFor(EffectName, *this);
    VerticalActor::OnFirstFrame();
}

void Dounce::Actor() {
    // Co_StartLate leaves m_IsPlay unset while it waits, so another call in that time starts a
    // second wait.
    if (CanStart()) StartRoutine(RandomStartDelay ? Co_StartLate() : Co_Play(true));
}

Routine Dounce::Co_StartLate() {
    co_await Seconds{Random::Float(0, RepeatTime + m_DelayTime)};
    if (CanStart()) co_await Co_Play(true);  // It may have been started twice meanwhile.
}

Routine Dounce::Co_Run() {
    co_await Seconds{DrawDelay() + RepeatTime};
    MoveBy(-DownMove, RepeatTime);
    co_await Seconds{RepeatTime};
    MoveBy(UpMove, RepeatTime);
    PlayOwnEffect();
}

float Dounce::DrawDelay() const {
    return RandomStartDelay ? Random::Float(0, m_DelayTime) : m_DelayTime;
}

void Dounce::PlayOwnEffect() {
    if (!Effect || Effect->IsPlay()) return;
    // Delay 0.1 and RepeatTime 1 give 1.1 seconds, which ends before the next rise, at least 2
    // seconds away.
    Effect->RepeatTime = DrawDelay() + RepeatTime;
    for (Tweener* tweener : Effect->Tweeners) tweener->m_Duration = Effect->RepeatTime;
    Effect->Size = EffectSize;
    Effect->PlayAt(Object());
}

Routine Reverse::Co_Run() {
    constexpr float kMirrored = 180;
    co_await Seconds{RepeatTime};
    // Yaws of 180 and -180 face the same way, and the tolerance absorbs rounding.
    const bool mirrored = std::abs(std::abs(Object().LocalYaw()) - kMirrored) < 0.01f;
    TweenYaw(Object(), mirrored ? 0 : kMirrored, RepeatTime);
}

void Rocking::OnCreate() {
    if (!Terget) Terget = &Object();
    m_StartPos = Object().LocalPosition();
}

Routine Rocking::Co_Run() {
    co_await Seconds{DelayTime + RepeatTime};
    TweenRotation(*Terget, RotateZ_Min, RepeatTime);
    co_await Seconds{RepeatTime};
    TweenRotation(*Terget, RotateZ_Max, RepeatTime);
}

void Rocking::Rest() {
    if (m_StartPos != Vec3{0}) Object().SetLocalPosition(m_StartPos);
}

}  // namespace crumbtrail
