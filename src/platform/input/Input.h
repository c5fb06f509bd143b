#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/input/Collider.h"
#include "platform/scene/SceneWalk.h"

namespace crumbtrail {

/// The state of pointer and keys in this frame. It also hands pointer events to the colliders.
class Input {
public:
    Input() { s_Current = this; }
    ~Input() { s_Current = nullptr; }
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    static Input& Current() { return *s_Current; }

    /// In screen units.
    Vec2 PointerPosition() const { return m_Position; }
    bool IsPointerDown(PointerButton button = PointerButton::Left) const { return m_Button == button; }
    bool PointerWentDown(PointerButton button = PointerButton::Left) const { return m_WentDown == button; }
    bool PointerWentUp(PointerButton button = PointerButton::Left) const { return m_WentUp == button; }
    /// Notches turned in this frame.
    float Wheel() const { return m_Wheel; }

    bool IsKeyDown(Key key) const;
    bool KeyWentDown(Key key) const;
    /// What was typed in this frame, in order, with '\b' for a backspace and '\n' for the enter key.
    const std::string& TypedText() const { return m_Typed; }

    /// The collider that a press at `position` would go to, or null.
    Collider* ColliderAt(Vec2 position);

private:
    friend class Collider;
    friend class Runtime;

    void BeginFrame();
    void Handle(const InputEvent& event);
    /// Lets go of the pointer and all keys, without a click.
    void ReleaseAll();
    void Forget(const Collider& collider);

    void Press(PointerButton button);
    void Release(bool mayClick);
    void MoveTo(Vec2 position);
    void Drag(Vec2 delta);
    void Hover(Collider* collider);
    void TurnWheel(float notches);
    void PressKey(Key key);

    void CollectColliders();
    Collider* FrontmostAt(Vec2 position) const;
    PointerEvent Now() const;

    static inline Input* s_Current = nullptr;

    Vec2 m_Position{0}, m_PressPosition{0};
    /// One button acts at a time: another that goes down while it is held is ignored.
    std::optional<PointerButton> m_Button, m_WentDown, m_WentUp;
    float m_Wheel = 0;
    Collider* m_Hovered = nullptr;
    Collider* m_Pressed = nullptr;
    Collider* m_Dragging = nullptr;
    std::vector<Placed<Collider>> m_Colliders;

    std::vector<Key> m_KeysDown, m_KeysWentDown;
    std::string m_Typed;
};

}  // namespace crumbtrail
