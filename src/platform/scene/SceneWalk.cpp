/*
 * Flattens the scene tree into a list of graphics or colliders, each with the transform, clip,
 * alpha and draw order that it inherits. One depth-first walk serves both: it hands a `Placement`
 * down by value, so what an object changes reaches its children but not its siblings, and a
 * visitor adds the live components of the objects that have a camera.
 */
#include "platform/scene/SceneWalk.h"

#include "platform/input/Collider.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/Scene.h"
#include "platform/scene/UiPanel.h"

namespace crumbtrail {
namespace {

Placement WholeScreen(const Scene& scene) {
    return {.clip = Rect::Around(Vec2{0}, scene.ScreenSize())};
}

template <typename T>
void AddIfLive(std::vector<Placed<T>>& list, T* component, Placement placement) {
    if (!component || !component->IsLive()) return;
    placement.order.depth = component->m_Depth;
    placement.order.sequence = static_cast<int>(list.size());
    list.push_back({component, placement});
}

}  // namespace

template <typename Visit>
void SceneWalk::Walk(const SceneObject& object, Placement placement, Visit& visit) {
    if (const Camera* camera = object.m_Camera) {
        // A camera that is not live hides all below it, even a live camera nested there.
        if (!camera->IsLive()) return;
        placement.camera = camera;
        placement.order.camera = camera->Order();
        placement.toScreen = camera->WorldToScreen() * object.LocalToWorld();
    } else {
        placement.toScreen = placement.toScreen * object.LocalToParent();
    }
    // Nearness adds up along the ancestors: a parent at z = 2 with a child at z = -5 gives -2 + 5
    // = 3.
    placement.order.nearness -= object.m_Position.z;
    placement.alpha *= glm::clamp(object.m_Alpha, 0.f, 1.f);
    if (const UiPanel* panel = object.m_Panel) {
        placement.order.panel = panel->m_Depth;
        if (panel->m_Clip)
            placement.clip = placement.clip.Intersection(placement.toScreen.Bounds(*panel->m_Clip));
    }

    // An object without a camera shows nowhere, but its children are still walked, since one of
    // them may carry a camera.
    if (placement.camera) visit(object, placement);
    for (const SceneObject* child : object.m_Children) {
        if (child->m_ActiveInScene) Walk(*child, placement, visit);
    }
}

void SceneWalk::CollectGraphics(const Scene& scene, std::vector<Placed<Graphic>>& graphics) {
    graphics.clear();
    auto visit = [&graphics](const SceneObject& object, const Placement& placement) {
        if (placement.alpha <= 0) return;
        for (Graphic* graphic : object.m_Graphics) AddIfLive(graphics, graphic, placement);
    };
    Walk(scene.Root(), WholeScreen(scene), visit);
}

void SceneWalk::CollectColliders(const Scene& scene, std::vector<Placed<Collider>>& colliders) {
    colliders.clear();
    auto visit = [&colliders](const SceneObject& object, const Placement& placement) {
        // Alpha is not tested here, so a fully transparent object still has its collider
        // collected.
        AddIfLive(colliders, object.m_Collider, placement);
    };
    Walk(scene.Root(), WholeScreen(scene), visit);
}

}  // namespace crumbtrail
