/*
 * Owns the object trees and takes them through a frame and from one scene to the next. Two roots
 * live side by side: m_Root is replaced at each change of scene, while m_Lasting goes only with
 * the Scene itself. The hook lists hold raw pointers, so Retire must clear a tree out of them
 * before it is deleted.
 */
#include "platform/scene/Scene.h"

#include <cassert>

#include "platform/scene/SceneStatic.h"

namespace crumbtrail {

Scene::Scene() : m_Root(new SceneObject("Scene", nullptr)), m_Lasting(new SceneObject("Lasting", nullptr)) {
    assert(!s_Current);
    s_Current = this;
}

Scene::~Scene() {
    // Both trees are retired while s_Current is still set, because SetActive and the hooks reach
    // the scene through it.
    Retire(*m_Lasting);
    Unload();
    m_Lasting.reset();
    s_Current = nullptr;
}

void Scene::Unload() {
    Retire(*m_Root);
    m_Root.reset(new SceneObject("Scene", nullptr));
    SceneStaticBase::ResetAll();
}

void Scene::Replace(const SceneObject::Builder& build) {
    Unload();
    m_ScreenSize = kPortraitScreen;
    m_Backdrop = kBlack;
    m_ReadAhead.clear();
    m_Root->SetActive(false);
    build(*m_Root);
    m_Root->SetActive(true);
}

void Scene::FixedStep() {
    RunHooks(m_FixedStepHooks, &Component::OnFixedStep);
    m_Scheduler.Resume(RoutinePhase::FixedStep);
}

void Scene::Update() {
    RunFirstFrames();
    RunHooks(m_FrameHooks, &Component::OnFrame);
    m_Scheduler.Resume(RoutinePhase::Frame);
    m_Scheduler.RunDueCalls();
    m_Tweens.Advance();
    RunHooks(m_AnimateHooks, &Component::OnAnimate);
}

void Scene::EndFrame() {
    m_Scheduler.Resume(RoutinePhase::EndOfFrame);
    // Starts from the front each time, because OnDestroy may doom more objects, and Retire also
    // drops the doomed objects below this one, which are deleted along with it.
    while (!m_Doomed.empty()) {
        SceneObject* doomed = m_Doomed.front();
        Retire(*doomed);
        doomed->Detach();
        delete doomed;
    }
}

void Scene::NotifyPause(bool paused) {
    for (const SceneObject* root : {m_Lasting.get(), m_Root.get()}) {
        for (Component* component : root->GetAllInChildren<Component>()) {
            if (component->m_Live) component->OnApplicationPause(paused);
        }
    }
}

void Scene::RunFirstFrames() {
    // The queue grows while it is worked off: what a first frame enables gets its own in the same frame.
    for (std::size_t i = 0; i < m_FirstFrameQueue.size(); ++i) {
        Component* component = m_FirstFrameQueue[i];
        component->m_AwaitsFirstFrame = false;
        // A component that is off when its turn comes leaves the queue; FollowActivity queues it
        // again once it is live.
        if (!component->m_Live) continue;
        component->m_HadFirstFrame = true;
        component->OnFirstFrame();
    }
    m_FirstFrameQueue.clear();
}

void Scene::RunHooks(const std::vector<Component*>& components, void (Component::*hook)()) {
    // The count is taken first, so components added by a hook wait for the next round. An index
    // stays good when the vector grows.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        Component* component = components[i];
        if (component->m_Live && component->m_HadFirstFrame) (component->*hook)();
    }
}

void Scene::Retire(SceneObject& top) {
    // Deactivating first runs OnDisable and stops routines before any OnDestroy.
    top.SetActive(false);
    for (Component* component : top.GetAllInChildren<Component>()) {
        if (component->m_Created) component->OnDestroy();
    }

    m_Scheduler.CancelCallsWithin(top);
    m_Tweens.ForgetWithin(top);
    for (auto* list : {&m_FirstFrameQueue, &m_FrameHooks, &m_FixedStepHooks, &m_AnimateHooks}) {
        std::erase_if(*list,
                      [&top](const Component* component) { return component->Object().IsWithin(top); });
    }
    std::erase_if(m_Doomed, [&top](const SceneObject* object) { return object->IsWithin(top); });
}

}  // namespace crumbtrail
