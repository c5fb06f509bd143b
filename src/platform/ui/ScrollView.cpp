#include "platform/ui/ScrollView.h"

#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace crumbtrail {
namespace {

/// A glide loses its speed at this rate a second, so it covers its first speed divided by this.
constexpr float kFriction = 5;
constexpr float kSlowestGlide = 8;
constexpr float kWheelNotch = 140;
/// How quickly the measured speed of a drag follows the hand.
constexpr float kSpeedTracking = 25;

}  // namespace

ScrollView::ScrollView(Vec2 size, SceneObject* content) : Collider(size), m_Content(content) {
    if (content) m_ContentOrigin = content->LocalPosition();
    m_Pressed.Join([this](const PointerEvent&) { m_Speed = 0; });
    m_Dragged.Join([this](const PointerEvent& event) {
        if (!IsLive()) return;
        m_Held = true;
        m_DraggedThisFrame += event.delta.y;
        MoveTo(m_Offset + event.delta.y);
    });
    m_DragEnded.Join([this](const PointerEvent&) { m_Held = false; });
    m_WheelTurned.Join(
        [this](const PointerEvent& event) { m_Speed -= event.wheel * kWheelNotch * kFriction; });
}

void ScrollView::SetRange(float least, float most) {
    m_Least = least;
    m_Most = std::max(least, most);
    MoveTo(m_Offset);
}

void ScrollView::SetOffset(float offset) {
    m_Speed = 0;
    MoveTo(offset);
}

void ScrollView::OnDisable() {
    m_Held = false;
    m_Speed = 0;
}

void ScrollView::OnFrame() {
    const float seconds = Time::Delta();
    const float dragged = std::exchange(m_DraggedThisFrame, 0);
    if (seconds <= 0) return;
    if (m_Held || dragged != 0) {
        m_Speed = glm::mix(dragged / seconds, m_Speed, std::exp(-kSpeedTracking * seconds));
    } else if (m_Speed != 0) {
        const float slowed = m_Speed * std::exp(-kFriction * seconds);
        const float wanted = m_Offset + (m_Speed - slowed) / kFriction;
        MoveTo(wanted);
        m_Speed = m_Offset == wanted && std::abs(slowed) > kSlowestGlide ? slowed : 0;
    }
}

void ScrollView::MoveTo(float offset) {
    offset = std::clamp(offset, m_Least, m_Most);
    if (std::exchange(m_Offset, offset) == offset) return;
    if (m_Content) m_Content->SetLocalXY(m_ContentOrigin + Vec2{0, offset});
    m_Scrolled.Raise(offset);
}

}  // namespace crumbtrail
