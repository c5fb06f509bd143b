/*
 * Keeps the scene's tree: who owns whom, which components are active, and where things stand in
 * the world. A change of activity first spreads down the tree and gathers the affected components,
 * and only then runs their hooks, which therefore see flags that are already settled. World values
 * are worked out on demand by walking up the parents. Destroy only puts the object on the scene's
 * list, and the scene deletes it when the frame ends.
 */
#include "platform/scene/SceneObject.h"

#include <cassert>
#include <cmath>

#include "platform/input/Collider.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/Scene.h"
#include "platform/scene/UiPanel.h"

namespace crumbtrail {

// Takes over its parent's activity at birth; an object without a parent, such as a scene's root,
// starts active.
SceneObject::SceneObject(std::string name, SceneObject* parent)
    : m_Name(std::move(name)), m_Parent(parent), m_ActiveInScene(!parent || parent->m_ActiveInScene) {}

SceneObject::~SceneObject() {
    for (SceneObject* child : m_Children) delete child;
}

SceneObject& SceneObject::AddChild(std::string name, Vec2 position) {
    SceneObject& child = *m_Children.emplace_back(new SceneObject(std::move(name), this));
    child.SetLocalXY(position);
    return child;
}

SceneObject& SceneObject::BuildChild(std::string name, const Builder& build) {
    SceneObject& child = AddChild(std::move(name));
    child.m_Building = true;
    // Set directly, so components added by `build` are neither created nor enabled yet. m_Building
    // keeps the child inactive even if `build` calls SetActive on it, and the refresh afterwards
    // finds the difference and runs the hooks.
    child.m_ActiveInScene = false;
    build(child);
    child.m_Building = false;
    child.RefreshActivity();
    return child;
}

void SceneObject::SetParent(SceneObject& parent, Keep keep) {
    // A parent from the object's own subtree would close a loop, and the walks up the tree would
    // never end.
    assert(!parent.IsWithin(*this));
    if (&parent == m_Parent) return;
    // Read before the move, since all three are worked out through the old parent.
    const Vec3 position = Position();
    const float rotation = Rotation();
    const Vec2 scale = WorldScale();

    Detach();
    m_Parent = &parent;
    parent.m_Children.push_back(this);

    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec2 inherited = parent.WorldScale();
        // A world scale of 2 under a parent scaled by 4 gives a local scale of 0.5. A parent scale
        // of 0 cannot be divided out, so the local scale then stays as it was.
        if (inherited.x != 0 && inherited.y != 0) m_Scale = scale / inherited;
    }
    RefreshActivity();
}

void SceneObject::Detach() {
    // Needs a parent, and leaves m_Parent pointing at it, so the caller must set a new parent or
    // delete the object.
    auto& siblings = m_Parent->m_Children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (SceneObject* child : m_Children) {
        // Goes depth first: a match deep below an earlier child wins over a later direct child.
        if (child->m_Name == name) return child;
        if (SceneObject* found = child->FindChild(name)) return found;
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

void SceneObject::Destroy() {
    // The flag keeps a second call from listing the object twice, which would lead to a second
    // delete.
    if (!std::exchange(m_Doomed, true)) Scene::Current().m_Doomed.push_back(this);
}

void SceneObject::KeepAcrossScenes() {
    SetParent(*Scene::Current().m_Lasting);
}

void SceneObject::SetActive(bool active) {
    m_Active = active;
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // Hooks activate other objects in turn, so the shared list is used as a stack.
    std::vector<Component*>& affected = Scene::Current().m_ActivityStack;
    const std::size_t first = affected.size();
    SpreadActivity(affected);
    const std::size_t end = affected.size();
    // A nested call may make the list grow and move, so it is read by index. Each call cuts the
    // list back to its own start, which leaves the entries of the outer call in place.
    for (std::size_t i = first; i < end; ++i) affected[i]->CreateIfActive();
    for (std::size_t i = first; i < end; ++i) affected[i]->FollowActivity();
    affected.resize(first);
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = m_Active && !m_Building && (!m_Parent || m_Parent->m_ActiveInScene);
    // Descendants depend on their parents only through this flag, so when it stays the same the
    // walk can end here.
    if (active == m_ActiveInScene) return;
    m_ActiveInScene = active;
    for (const auto& component : m_Components) affected.push_back(component.get());
    for (SceneObject* child : m_Children) child->SpreadActivity(affected);
}

void SceneObject::Attach(std::unique_ptr<Component> component, FrameHooks hooks) {
    Component* added = m_Components.emplace_back(std::move(component)).get();
    added->m_Object = this;
    if (auto* graphic = dynamic_cast<Graphic*>(added)) m_Graphics.push_back(graphic);
    // A later panel or collider takes the place of an earlier one here, while graphics add up.
    if (auto* panel = dynamic_cast<UiPanel*>(added)) m_Panel = panel;
    if (auto* collider = dynamic_cast<Collider*>(added)) m_Collider = collider;

    Scene& scene = Scene::Current();
    if (hooks.frame) scene.m_FrameHooks.push_back(added);
    if (hooks.fixedStep) scene.m_FixedStepHooks.push_back(added);
    if (hooks.animate) scene.m_AnimateHooks.push_back(added);

    added->CreateIfActive();
    added->FollowActivity();
}

void SceneObject::ForEachComponent(const std::function<void(Component&)>& visit) const {
    for (const auto& component : m_Components) visit(*component);
    for (const SceneObject* child : m_Children) child->ForEachComponent(visit);
}

void SceneObject::SetLocalRotation(float degrees) {
    if (degrees == m_Rotation) return;
    m_Rotation = degrees;
    // Kept so that LocalToParent needs no trigonometry; 0 degrees gives (1, 0) and 90 gives (0,
    // 1).
    m_Heading = {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

void SceneObject::SetLocalYaw(float degrees) {
    m_Yaw = degrees;
    m_YawWidth = std::cos(Radians(degrees));
}

Vec3 SceneObject::Position() const {
    return m_Parent ? m_Parent->ToWorld(m_Position) : m_Position;
}

void SceneObject::SetPosition(Vec3 position) {
    m_Position = m_Parent ? m_Parent->ToLocal(position) : position;
}

float SceneObject::Rotation() const {
    return m_Rotation + (m_Parent ? m_Parent->Rotation() : 0);
}

void SceneObject::SetRotation(float degrees) {
    // Under a parent turned by 30 degrees, asking for 90 stores 60.
    SetLocalRotation(degrees - (m_Parent ? m_Parent->Rotation() : 0));
}

Vec2 SceneObject::WorldScale() const {
    return m_Parent ? m_Scale * m_Parent->WorldScale() : m_Scale;
}

Affine SceneObject::LocalToWorld() const {
    // The scene's root never moves, which saves a product on every call.
    return m_Parent && m_Parent->m_Parent ? m_Parent->LocalToWorld() * LocalToParent() : LocalToParent();
}

float SceneObject::WorldZ() const {
    return m_Position.z + (m_Parent ? m_Parent->WorldZ() : 0);
}

Vec3 SceneObject::ToWorld(Vec3 local) const {
    // x and y go through the whole transform, but z is only added up, so scaling cannot change
    // what lies in front.
    return {LocalToWorld().Point(local), WorldZ() + local.z};
}

Vec3 SceneObject::ToLocal(Vec3 world) const {
    return {LocalToWorld().Inverse().Point(world), world.z - WorldZ()};
}

Camera* SceneObject::SeenBy() const {
    // Ends with null when neither the object nor any parent has a camera.
    return m_Camera || !m_Parent ? m_Camera : m_Parent->SeenBy();
}

}  // namespace crumbtrail
