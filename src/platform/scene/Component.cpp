/*
 * Keeps a component's hooks in step with its object, and passes its routines and delayed calls to
 * the current scene's scheduler. Creation, the enabled flag and the object's activity together
 * decide m_Live, and OnEnable or OnDisable runs only when that result changes.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Scene.h"

namespace crumbtrail {

void Component::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    if (m_Created) FollowActivity();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!m_Object->IsActiveInScene()) return {};
    return Scene::Current().m_Scheduler.Start(*this, std::move(routine));
}

void Component::StopRoutines() {
    if (HasRoutines()) Scene::Current().m_Scheduler.StopRoutines(*this);
}

void Component::CallLater(std::string_view name, float seconds, Action call) {
    Scene::Current().m_Scheduler.CallLater(*this, name, seconds, std::move(call));
}

void Component::CancelCalls() {
    Scene::Current().m_Scheduler.CancelCalls(*this, std::nullopt);
}

void Component::CancelCalls(std::string_view name) {
    Scene::Current().m_Scheduler.CancelCalls(*this, name);
}

bool Component::IsCallPending(std::string_view name) const {
    return Scene::Current().m_Scheduler.IsCallPending(*this, name);
}

void Component::CreateIfActive() {
    if (m_Created || !m_Object->IsActiveInScene()) return;
    // Set before the hook, so that a change of activity inside OnCreate cannot create the
    // component twice.
    m_Created = true;
    OnCreate();
}

void Component::FollowActivity() {
    const bool active = m_Object->IsActiveInScene();
    if (!active) StopRoutines();
    const bool live = m_Created && m_Enabled && active;
    if (live == m_Live) return;
    m_Live = live;
    if (!live) return OnDisable();

    // Switching off and on again while still waiting must not queue the component a second time.
    if (!m_HadFirstFrame && !m_AwaitsFirstFrame) {
        m_AwaitsFirstFrame = true;
        Scene::Current().m_FirstFrameQueue.push_back(this);
    }
    OnEnable();
}

}  // namespace crumbtrail
