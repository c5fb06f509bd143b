#pragma once

#include <string_view>

#include "platform/core/Event.h"
#include "platform/scene/Routine.h"

namespace crumbtrail {

class SceneObject;

/// A behaviour attached to a scene object, which owns it. Make one with `SceneObject::Add`.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    /// Not yet known in the constructor; `OnCreate` is the first place to use it.
    SceneObject& Object() const { return *m_Object; }

    /// A disabled component gets no per-frame hooks, but its routines go on.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_Enabled; }
    /// Enabled, on an object that is active in the scene.
    bool IsLive() const { return m_Live; }

    /// Runs `routine` up to its first wait, and on from there in later frames. It stops when the object is
    /// deactivated; if it does that itself, at its next wait. On an inactive object nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();
    bool HasRoutines() const { return m_RoutineCount > 0; }

    /// Calls `call` after `seconds` of game time, also if the object is inactive by then.
    void CallLater(std::string_view name, float seconds, Action call);
    void CancelCalls();
    void CancelCalls(std::string_view name);
    bool IsCallPending(std::string_view name) const;

    /// Once, when the object is first active. Objects activated together are all created before any is
    /// enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before the component's first `OnFrame`, when every object of the scene exists.
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnFixedStep() {}
    /// Along with the tweens, after routines and delayed calls: the last chance to move before drawing.
    virtual void OnAnimate() {}
    /// The window was minimised or restored.
    virtual void OnApplicationPause(bool /*paused*/) {}
    /// Only for a component that was created. Its whole scene still exists at this point.
    virtual void OnDestroy() {}

private:
    friend class Scene;
    friend class SceneObject;
    friend class Scheduler;
    friend struct RoutineRun;

    /// Run the hooks that bring the component in line with its object.
    void CreateIfActive();
    void FollowActivity();

    SceneObject* m_Object = nullptr;
    int m_RoutineCount = 0;
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Live = false;
    bool m_AwaitsFirstFrame = false;
    bool m_HadFirstFrame = false;
};

}  // namespace crumbtrail
