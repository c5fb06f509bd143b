#pragma once

#include "platform/input/Collider.h"
#include "platform/tween/Tween.h"

namespace crumbtrail {

/// An area that sinks while it is pressed and acts when it is clicked. Disable it and it takes no pointer.
class Button : public Collider {
public:
    explicit Button(Vec2 size, Action onClick = {});

    void OnDisable() override;

    Action m_OnClick;
    /// What sinks; the button's own object unless that is scaled by something else. Its scale at rest is
    /// kept.
    SceneObject* m_Face = nullptr;
    float m_PressedScale = 0.92f;

private:
    SceneObject& Face() const { return m_Face ? *m_Face : Object(); }
    void Sink();
    void Rise();

    Vec2 m_RestScale{1};
    Rect m_RestArea;
    bool m_Sunk = false;
    Tween m_Motion;
};

/// A button that is on or off, and shows one of two objects for it.
class Toggle : public Button {
public:
    /// Either look may be null.
    Toggle(Vec2 size, SceneObject* onLook, SceneObject* offLook = nullptr, bool on = false);

    bool IsOn() const { return m_On; }
    /// Raises `m_Changed` if that changes it.
    void SetOn(bool on);
    void SetOnSilently(bool on);

    Event<bool> m_Changed;

private:
    SceneObject* m_OnLook;
    SceneObject* m_OffLook;
    bool m_On = false;
};

}  // namespace crumbtrail
