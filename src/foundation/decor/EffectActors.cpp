/*
 * Plays picture effects, either by themselves or lent to other actors by name. An EffectActpr
 * looks its effect up on the first frame and passes each Actor call to PlayAt, which moves the
 * effect and starts its run. A request made while the effect is playing is dropped.
 */
#include "foundation/decor/EffectActors.h"

#include "foundation/decor/AnimationManager.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweener.h"

namespace crumbtrail {
namespace {

constexpr float kPingPongRest = 0.1f;

float RunTime(const Tweener& tweener) {
    const bool thereAndBack = tweener.m_Style == Tweener::Style::PingPong;
    // A duration of 0.5 gives 1.1 seconds for a ping-pong tweener and 0.5 for other styles.
    return thereAndBack ? 2 * tweener.m_Duration + kPingPongRest : tweener.m_Duration;
}

}  // namespace

void MyTweenerActor::OnFirstFrame() {
    if (Tweeners.empty()) {
        Tweeners = Object().GetAllInChildren<Tweener>();
        // A shared effect keeps still until someone plays it.
        if (IsPublicObj) {
            for (Tweener* tweener : Tweeners) tweener->SetEnabled(false);
        }
    }
    if (Images.empty()) Images = Object().GetAllInChildren<SpriteRenderer>();
    // Only the first tweener sets the time; Finish cuts off those that run longer.
    if (RepeatTime == kFromTweener && !Tweeners.empty()) RepeatTime = RunTime(*Tweeners.front());
    // Comes last because it may start a loop, which needs the lists and the time.
    WorldObjectAnimation::OnFirstFrame();
}

void MyTweenerActor::Actor() {
    if (!Tweeners.empty() && !Images.empty()) WorldObjectAnimation::Actor();
}

void MyTweenerActor::PlayAt(SceneObject& pivot) {
    if (Object().Parent() != &pivot) Object().SetParent(pivot, Keep::Local);
    // Clears the placement left from the last pivot; Co_Run then sets the scale to Size.
    Object().SetLocalPosition(Vec3{0});
    Object().SetLocalRotation(0);
    Object().SetLocalScale(1);
    Actor();
}

Routine MyTweenerActor::Co_Run() {
    Object().SetLocalScale(Size);
    for (Tweener* tweener : Tweeners) tweener->Restart();
    for (SpriteRenderer* image : Images) image->SetEnabled(true);
    co_await Seconds{RepeatTime};
}

void MyTweenerActor::Finish() {
    for (SpriteRenderer* image : Images) image->SetEnabled(false);
    for (Tweener* tweener : Tweeners) tweener->SetEnabled(false);
}

void EffectActpr::OnFirstFrame() {
    if (MyTweenerActor* effect = AnimationManager::EffectFor(EffectName, *this)) {
        AnimationActor = effect;
        // A looping user holds its own copy here, so the shared effect is never set to loop by
        // this line.
        AnimationActor->IsLoop = IsLoop;
    }
    WorldObjectAnimation::OnFirstFrame();
}

void EffectActpr::Actor() {
    if (AnimationActor && !AnimationActor->IsPlay()) AnimationActor->PlayAt(Pivot ? *Pivot : Object());
}

}  // namespace crumbtrail
