#pragma once

#include <memory>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Scheduler.h"
#include "platform/tween/TweenPlayer.h"

namespace crumbtrail {

/// The screen in interface units, with the origin at its centre and y up, unless a scene sets another size.
inline constexpr Vec2 kPortraitScreen{720, 1280};

/// Everything that is loaded: the objects, and the hooks, routines and tweens that run on them.
/// The runtime owns the only one and drives it through a frame.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene& Current() { return *s_Current; }

    /// The parent of all top-level objects. It stays at the origin.
    SceneObject& Root() const { return *m_Root; }

    /// The first T on an active object, or null.
    template <typename T>
    T* Find() const {
        for (const SceneObject* root : {m_Root.get(), m_Lasting.get()}) {
            for (T* found : root->GetAllInChildren<T>()) {
                if (found->Object().IsActiveInScene()) return found;
            }
        }
        return nullptr;
    }

    Vec2 ScreenSize() const { return m_ScreenSize; }
    void SetScreenSize(Vec2 size) { m_ScreenSize = size; }
    /// What shows where nothing is drawn.
    Color Backdrop() const { return m_Backdrop; }
    void SetBackdrop(Color color) { m_Backdrop = color; }
    /// The atlases that a later scene draws from, by name, such as "map". While this scene lasts, the
    /// renderer reads their pages on another thread, so that the later scene's first frame need not wait.
    void ReadAhead(std::vector<std::string> atlases) { m_ReadAhead = std::move(atlases); }
    const std::vector<std::string>& AtlasesToReadAhead() const { return m_ReadAhead; }

    TweenPlayer& Tweens() { return m_Tweens; }

private:
    friend class Component;
    friend class Runtime;
    friend class SceneObject;

    /// Ends the loaded scene and builds the next below a fresh root.
    void Replace(const SceneObject::Builder& build);
    void Unload();
    void FixedStep();
    void Update();
    void EndFrame();
    void NotifyPause(bool paused);

    void RunFirstFrames();
    void RunHooks(const std::vector<Component*>& components, void (Component::*hook)());
    /// Runs the last hooks of a tree and cuts every tie to it, so that it can be deleted.
    void Retire(SceneObject& top);

    static inline Scene* s_Current = nullptr;

    Scheduler m_Scheduler;
    TweenPlayer m_Tweens;
    std::unique_ptr<SceneObject> m_Root;
    std::unique_ptr<SceneObject> m_Lasting;
    Vec2 m_ScreenSize = kPortraitScreen;
    Color m_Backdrop = kBlack;
    std::vector<std::string> m_ReadAhead;

    std::vector<Component*> m_FirstFrameQueue, m_FrameHooks, m_FixedStepHooks, m_AnimateHooks;
    std::vector<Component*> m_ActivityStack;
    std::vector<SceneObject*> m_Doomed;
};

}  // namespace crumbtrail
