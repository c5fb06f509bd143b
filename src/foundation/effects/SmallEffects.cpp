/*
 * Small effects that act on the object they are attached to. Shake and Rotate work from their
 * frame callbacks, ObjectControl runs a timed routine between being enabled and disabled, and
 * ScaleAni and spriteAlpha only set values on an animator or tweener, doing nothing if the object
 * has none.
 */
#include "foundation/effects/SmallEffects.h"

#include "platform/scene/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/tween/Animator.h"
#include "platform/tween/Tweener.h"

namespace crumbtrail {
namespace {

constexpr float kShakeTime = 1.2f;
constexpr float kShakePower = 2;
constexpr float kFadeInTime = 0.2f;

float ShakeOffset() {
    const float distance = Random::Float(1, kShakePower);
    return Random::Int(0, 2) == 0 ? distance : -distance;
}

}  // namespace

void Shake::OnCreate() {
    obj_pos = Object().LocalPosition();
}

void Shake::OnEnable() {
    Object().SetLocalPosition(obj_pos);
    delta = 0;
}

void Shake::OnFrame() {
    if (delta > kShakeTime) return;
    delta += Time::Delta();
    // Offsets start from the stored position, not the current one, so the object cannot drift. The
    // frame that takes delta past 1.2 s puts it back exactly; later frames return above.
    Object().SetLocalPosition(delta > kShakeTime ? obj_pos : obj_pos + Vec3{ShakeOffset(), ShakeOffset(), 0});
}

void Rotate::OnFrame() {
    Object().SetLocalRotation(Object().LocalRotation() + Speed * Time::Delta());
}

void ScaleAni::SetScaling(bool scaling) {
    if (auto* animator = Object().Get<Animator>()) animator->SetBool("SCALE_CHK", scaling);
}

void ObjectControl::OnEnable() {
    StartRoutine(Co_ShowInTurn());
}

void ObjectControl::OnDisable() {
    // Stopped before hiding, so that a waiting routine cannot show the next object afterwards.
    StopRoutines();
    HideAll();
}

Routine ObjectControl::Co_ShowInTurn() {
    for (std::size_t i = 0; i < m_ListObj.size(); ++i) {
        if (!m_ListObj[i]) continue;
        m_ListObj[i]->SetActive(true);
        co_await Seconds{m_DelayTime};
    }
}

void ObjectControl::HideAll() {
    for (auto object = m_ListObj.rbegin(); object != m_ListObj.rend(); ++object) {
        if (*object) (*object)->SetActive(false);
    }
}

void spriteAlpha::OnFirstFrame() {
    auto* ta = Object().Get<AlphaTweener>();
    if (!ta) return;
    ta->m_From = -1;
    ta->m_To = 1;
    ta->m_Duration = kFadeInTime;
}

}  // namespace crumbtrail
