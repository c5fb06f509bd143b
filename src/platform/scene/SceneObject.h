#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace crumbtrail {

class Camera;
class Collider;
class Graphic;
class UiPanel;

/// What an object keeps when it gets a new parent: its place in the world, or its local values.
enum class Keep { World, Local };

/// A node of the scene's tree: a place, a set of components, and children that it owns.
///
/// y points up and a positive rotation is anticlockwise, in degrees. z only orders things, smaller being
/// nearer; it adds up along the parents and is never scaled.
class SceneObject {
public:
    using Builder = std::function<void(SceneObject&)>;

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    // The tree.

    SceneObject& AddChild(std::string name, Vec2 position = Vec2{0});
    /// Makes a child whose hooks wait until `build` has set all of it up.
    SceneObject& BuildChild(std::string name, const Builder& build);
    SceneObject* Parent() const { return m_Parent; }
    /// Becomes the last child of `parent`.
    void SetParent(SceneObject& parent, Keep keep = Keep::World);
    const std::vector<SceneObject*>& Children() const { return m_Children; }
    /// The first object of that name anywhere below this one, active or not.
    SceneObject* FindChild(std::string_view name) const;
    /// Whether this is `ancestor` or hangs somewhere below it.
    bool IsWithin(const SceneObject& ancestor) const;
    /// Removes the object and all below it at the end of the frame.
    void Destroy();
    /// Takes the object out of its scene, so that it outlives it.
    void KeepAcrossScenes();

    // Activity.

    void SetActive(bool active);
    /// The object's own flag, whatever its parents say.
    bool IsActive() const { return m_Active; }
    bool IsActiveInScene() const { return m_ActiveInScene; }

    // Components.

    /// On an active object the new component's creation and enable hooks run at once. While a scene, a prefab
    /// or `BuildChild` is building they wait for the end of that, so its fields can be filled in first.
    template <typename T, typename... Args>
    T& Add(Args&&... args) {
        // A hook that T merely inherits from Component has Component in its type, and needs no calling.
        using Unused = void (Component::*)();
        constexpr FrameHooks kHooks{.frame =
                                        !requires {requires std::is_same_v<decltype(&T::OnFrame), Unused>;
    }
    , .fixedStep = !requires { requires std::is_same_v<decltype(&T::OnFixedStep), Unused>; }
    , .animate = !requires { requires std::is_same_v<decltype(&T::OnAnimate), Unused>; }
    ,
};
auto component = std::make_unique<T>(std::forward<Args>(args)...);
T& added = *component;
Attach(std::move(component), kHooks);
return added;
}  // namespace crumbtrail

/// The first component of type T on this object, or null.
template <typename T>
T* Get() const {
    for (const auto& component : m_Components) {
        if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

/// The first T on this object or below it, active or not.
template <typename T>
T* GetInChildren() const {
    if (T* found = Get<T>()) return found;
    for (const SceneObject* child : m_Children) {
        if (T* found = child->GetInChildren<T>()) return found;
    }
    return nullptr;
}

/// Every T on this object or below it, active or not.
template <typename T>
std::vector<T*> GetAllInChildren() const {
    std::vector<T*> all;
    ForEachComponent([&all](Component& component) {
        if (T* found = dynamic_cast<T*>(&component)) all.push_back(found);
    });
    return all;
}

/// The nearest T on this object or above it.
template <typename T>
T* GetInParents() const {
    if (T* found = Get<T>()) return found;
    return m_Parent ? m_Parent->GetInParents<T>() : nullptr;
}

const std::vector<std::unique_ptr<Component>>& Components() const {
    return m_Components;
}
/// Visits the components of this object and all below it. `visit` must leave the tree as it is.
void ForEachComponent(const std::function<void(Component&)>& visit) const;

// Place, relative to the parent.

Vec3 LocalPosition() const {
    return m_Position;
}
void SetLocalPosition(Vec3 position) {
    m_Position = position;
}
/// Keeps z.
void SetLocalXY(Vec2 position) {
    m_Position = Vec3{position, m_Position.z};
}
void SetLocalZ(float z) {
    m_Position.z = z;
}
Vec2 LocalScale() const {
    return m_Scale;
}
void SetLocalScale(Vec2 scale) {
    m_Scale = scale;
}
void SetLocalScale(float scale) {
    m_Scale = Vec2{scale};
}
float LocalRotation() const {
    return m_Rotation;
}
void SetLocalRotation(float degrees);
/// The turn about the upright axis, seen flat: 90 is edge-on and 180 a mirror image.
float LocalYaw() const {
    return m_Yaw;
}
void SetLocalYaw(float degrees);
Affine LocalToParent() const {
    return {m_Heading * (m_Scale.x * m_YawWidth), Vec2{-m_Heading.y, m_Heading.x} * m_Scale.y, m_Position};
}

// Place in the world.

Vec3 Position() const;
void SetPosition(Vec3 position);
float Rotation() const;
void SetRotation(float degrees);
Vec2 WorldScale() const;
Affine LocalToWorld() const;
Vec3 ToWorld(Vec3 local) const;
Vec3 ToLocal(Vec3 world) const;

// Looks.

/// Fades this object and everything below it.
float Alpha() const {
    return m_Alpha;
}
void SetAlpha(float alpha) {
    m_Alpha = alpha;
}
/// Shows this object and all below it through `camera`. What has no camera is neither drawn nor touched.
void SetCamera(Camera* camera) {
    m_Camera = camera;
}
/// Its own camera, or that of the nearest parent with one.
Camera* SeenBy() const;

private:
friend class Scene;
friend class SceneWalk;

struct FrameHooks {
    bool frame, fixedStep, animate;
};

SceneObject(std::string name, SceneObject* parent);
void Attach(std::unique_ptr<Component> component, FrameHooks hooks);
void Detach();
void RefreshActivity();
void SpreadActivity(std::vector<Component*>& affected);
float WorldZ() const;

std::string m_Name;
SceneObject* m_Parent;
std::vector<SceneObject*> m_Children;
std::vector<std::unique_ptr<Component>> m_Components;

Vec3 m_Position{0};
Vec2 m_Scale{1};
Vec2 m_Heading{1, 0};  ///< Cosine and sine of the rotation.
float m_Rotation = 0;
float m_Yaw = 0;
float m_YawWidth = 1;
float m_Alpha = 1;

// The components that drawing and the pointer ask for, sorted out once.
Camera* m_Camera = nullptr;
UiPanel* m_Panel = nullptr;
Collider* m_Collider = nullptr;
std::vector<Graphic*> m_Graphics;

bool m_Active = true;
bool m_ActiveInScene;
bool m_Building = false;
bool m_Doomed = false;
}
;

/// A template for objects: a name and the function that builds one copy. It is identified by its address.
class Prefab {
public:
    Prefab(std::string name, SceneObject::Builder build)
        : m_Name(std::move(name)), m_Build(std::move(build)) {}

    const std::string& Name() const { return m_Name; }
    SceneObject& Instantiate(SceneObject& parent) const { return parent.BuildChild(m_Name, m_Build); }

private:
    std::string m_Name;
    SceneObject::Builder m_Build;
};

}  // namespace crumbtrail
