/*
 * Turns input events into the state of the frame and into events on colliders. `BeginFrame` clears
 * what lasts one frame and must run before that frame's `Handle` calls. `Handle` moves the pointer
 * first and then presses, releases or scrolls where it has arrived. `m_Hovered`, `m_Pressed` and
 * `m_Dragging` carry a gesture from one event to the next, and `Forget` nulls them when their
 * collider goes.
 */
#include "platform/input/Input.h"

#include <cmath>

#include "platform/scene/Scene.h"

namespace crumbtrail {
namespace {

/// A press that moves less than this, in screen units, is still a click.
constexpr float kDragThreshold = 14;
/// The spacing of the points at which a held pointer's path is tried against the colliders.
constexpr float kPathStep = 6;

bool Holds(const std::vector<Key>& keys, Key key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool Hits(const Placed<Collider>& candidate, Vec2 position) {
    const Placement& placement = candidate.placement;
    // The clip is in screen units, the area in local ones. A placement scaled to nothing has no
    // inverse, so the determinant is tested first.
    return candidate.component->IsLive() && placement.clip.Contains(position) &&
           placement.toScreen.Determinant() != 0 &&
           candidate.component->Covers(placement.toScreen.Inverse().Point(position));
}

/// `collider` or the nearest one above it that has a handler for `event`.
Collider* NearestHandler(Collider* collider, Event<const PointerEvent&> Collider::*event) {
    for (SceneObject* object = collider ? &collider->Object() : nullptr; object; object = object->Parent()) {
        Collider* candidate = object->Get<Collider>();
        if (candidate && candidate->IsLive() && (candidate->*event).HasHandlers()) return candidate;
    }
    return nullptr;
}

}  // namespace

bool Input::IsKeyDown(Key key) const {
    return Holds(m_KeysDown, key);
}

bool Input::KeyWentDown(Key key) const {
    return Holds(m_KeysWentDown, key);
}

Collider* Input::ColliderAt(Vec2 position) {
    // Collected afresh, since the scene may have changed since the last event.
    CollectColliders();
    return FrontmostAt(position);
}

void Input::BeginFrame() {
    m_WentDown = m_WentUp = std::nullopt;
    m_Wheel = 0;
    m_KeysWentDown.clear();
    m_Typed.clear();
}

void Input::Handle(const InputEvent& event) {
    using enum InputEvent::Type;
    if (event.type == PointerDown || event.type == PointerMove || event.type == PointerUp ||
        event.type == Wheel) {
        MoveTo(event.position);
    }
    if (event.type == PointerDown && !m_Button) Press(event.button);
    if (event.type == PointerUp && m_Button == event.button) Release(true);
    if (event.type == Wheel) TurnWheel(event.wheel);
    if (event.type == KeyDown) PressKey(event.key);
    if (event.type == KeyUp) std::erase(m_KeysDown, event.key);
    if (event.type == Text) m_Typed += event.text;
}

void Input::ReleaseAll() {
    if (m_Button) Release(false);
    m_KeysDown.clear();
}

void Input::Forget(const Collider& collider) {
    for (Collider** held : {&m_Hovered, &m_Pressed, &m_Dragging}) {
        if (*held == &collider) *held = nullptr;
    }
}

void Input::Press(PointerButton button) {
    // Finds the collider again, because the scene can change under a pointer that stands still.
    Hover(ColliderAt(m_Position));
    m_Button = m_WentDown = button;
    m_PressPosition = m_Position;
    // A right press on a collider without `m_AnyButton` presses nothing, and is not passed on to
    // one behind.
    m_Pressed = m_Hovered && (button == PointerButton::Left || m_Hovered->m_AnyButton) ? m_Hovered : nullptr;
    if (m_Pressed) m_Pressed->m_Pressed.Raise(Now());
}

void Input::Release(bool mayClick) {
    // Taken while `m_Button` is still set, so that the event names the released button.
    PointerEvent event = Now();
    event.down = false;
    // The press is cleared before any handler runs, so handlers find it over.
    m_WentUp = std::exchange(m_Button, std::nullopt);
    Collider* pressed = std::exchange(m_Pressed, nullptr);
    Collider* dragging = std::exchange(m_Dragging, nullptr);

    if (dragging) dragging->m_DragEnded.Raise(event);
    if (!pressed) return;
    // Decided before `m_Released` is raised, so that what its handlers do to the scene cannot cost
    // the click.
    const bool clicked = mayClick && !dragging && ColliderAt(m_Position) == pressed;
    pressed->m_Released.Raise(event);
    if (clicked) pressed->m_Clicked.Raise(event);
}

void Input::MoveTo(Vec2 position) {
    const Vec2 from = m_Position;
    if (position == from) return;
    CollectColliders();
    // Only a held pointer has its path tried: 20 units make 4 steps of 5.
    const int steps = m_Button ? static_cast<int>(std::ceil(glm::distance(from, position) / kPathStep)) : 1;
    for (int step = 1; step <= steps; ++step) {
        m_Position = step == steps ? position : glm::mix(from, position, static_cast<float>(step) / steps);
        Hover(FrontmostAt(m_Position));
    }
    // One drag event covers the whole move, however many steps it took.
    if (m_Pressed) Drag(position - from);
}

void Input::Drag(Vec2 delta) {
    if (!m_Dragging) {
        if (glm::distance(m_Position, m_PressPosition) < kDragThreshold) return;
        // Without a handler nothing becomes a drag, so even a long press can still end as a click.
        m_Dragging = NearestHandler(m_Pressed, &Collider::m_Dragged);
        if (!m_Dragging) return;
        // The first drag event makes up for the way below the threshold: pressed at 100 and moved
        // to 110, then 116, it reports 16, not 6.
        delta = m_Position - m_PressPosition;
    }
    PointerEvent event = Now();
    event.delta = delta;
    m_Dragging->m_Dragged.Raise(event);
}

void Input::Hover(Collider* collider) {
    // Set before the events go out, so that handlers already find the new collider.
    Collider* left = std::exchange(m_Hovered, collider);
    if (left == collider) return;
    if (left) left->m_Left.Raise(Now());
    if (collider) collider->m_Entered.Raise(Now());
}

void Input::TurnWheel(float notches) {
    m_Wheel += notches;
    if (Collider* collider = NearestHandler(ColliderAt(m_Position), &Collider::m_WheelTurned)) {
        PointerEvent event = Now();
        event.wheel = notches;
        collider->m_WheelTurned.Raise(event);
    }
}

void Input::PressKey(Key key) {
    if (key == Key::Backspace) m_Typed += '\b';
    if (key == Key::Enter) m_Typed += '\n';
    if (IsKeyDown(key)) return;  // The keyboard repeats a held key; only typing wants that.
    m_KeysDown.push_back(key);
    m_KeysWentDown.push_back(key);
}

void Input::CollectColliders() {
    SceneWalk::CollectColliders(Scene::Current(), m_Colliders);
    // Front to back, as `FrontmostAt` relies on the first hit being in front.
    std::sort(m_Colliders.begin(), m_Colliders.end(),
              [](const auto& a, const auto& b) { return a.placement.order > b.placement.order; });
}

Collider* Input::FrontmostAt(Vec2 position) const {
    const Placed<Collider>* shield = nullptr;
    for (const Placed<Collider>& candidate : m_Colliders) {
        // Behind a shield, colliders of its camera are skipped while those of other cameras are
        // still tried. If none of them takes the pointer, the shield does; a second shield
        // replaces the first.
        if (shield && candidate.placement.camera == shield->placement.camera) continue;
        if (!Hits(candidate, position)) continue;
        if (!candidate.component->m_ShieldsOwnCameraOnly) return candidate.component;
        shield = &candidate;
    }
    return shield ? shield->component : nullptr;
}

PointerEvent Input::Now() const {
    // With no button held, `button` says Left, so `down` must be looked at too.
    return {.position = m_Position,
            .button = m_Button.value_or(PointerButton::Left),
            .down = m_Button.has_value()};
}

}  // namespace crumbtrail
