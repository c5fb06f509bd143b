#include "platform/ui/Button.h"

#include "platform/scene/SceneObject.h"

namespace crumbtrail {
namespace {

constexpr float kSinkTime = 0.06f;
constexpr float kRiseTime = 0.18f;

}  // namespace

Button::Button(Vec2 size, Action onClick) : Collider(size), m_OnClick(std::move(onClick)) {
    m_Pressed.Join([this](const PointerEvent&) { Sink(); });
    m_Released.Join([this](const PointerEvent&) { Rise(); });
    m_Clicked.Join([this](const PointerEvent&) {
        // A copy, since the action may give the button another.
        if (const Action action = m_OnClick) action();
    });
}

void Button::OnDisable() {
    Rise();
    m_Motion.Complete();
}

void Button::Sink() {
    if (m_PressedScale == 1 || std::exchange(m_Sunk, true)) return;
    if (!m_Motion.IsPlaying()) m_RestScale = Face().LocalScale();
    // The area must not shrink with the picture, or a press near the edge would slip off it.
    m_RestArea = m_Area;
    if (!m_Face) m_Area = {m_Area.min / m_PressedScale, m_Area.max / m_PressedScale};
    m_Motion.Kill();
    m_Motion = TweenScale(Face(), m_RestScale * m_PressedScale, kSinkTime);
}

void Button::Rise() {
    if (!std::exchange(m_Sunk, false)) return;
    m_Area = m_RestArea;
    m_Motion.Kill();
    m_Motion = TweenScale(Face(), m_RestScale, kRiseTime).SetEase(Ease::OutBack);
}

Toggle::Toggle(Vec2 size, SceneObject* onLook, SceneObject* offLook, bool on)
    : Button(size, [this] { SetOn(!m_On); }), m_OnLook(onLook), m_OffLook(offLook) {
    SetOnSilently(on);
}

void Toggle::SetOn(bool on) {
    if (on == m_On) return;
    SetOnSilently(on);
    m_Changed.Raise(on);
}

void Toggle::SetOnSilently(bool on) {
    m_On = on;
    if (m_OnLook) m_OnLook->SetActive(on);
    if (m_OffLook) m_OffLook->SetActive(!on);
}

}  // namespace crumbtrail
