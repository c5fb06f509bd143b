#pragma once

#include "platform/input/Collider.h"

namespace crumbtrail {

/// An area that scrolls up and down by drag and wheel, glides on when let go, and stays within its ends. A
/// drag may begin on any collider below its object. For a clipped list give the object a `UiPanel` with a
/// clip.
///
/// The offset is how far the content has been pushed up, in screen units.
class ScrollView : public Collider {
public:
    /// `content` is moved from the place where it is now. Without one, follow `m_Scrolled` instead.
    explicit ScrollView(Vec2 size, SceneObject* content = nullptr);

    void SetRange(float least, float most);
    /// The range for content of that height that hangs from the top of the view.
    void SetContentHeight(float height) { SetRange(0, height - m_Area.Size().y); }

    float Offset() const { return m_Offset; }
    /// Jumps there and stops any glide.
    void SetOffset(float offset);
    /// The offset as a share of the range, as a scroll bar shows it.
    float Share() const { return m_Most > m_Least ? (m_Offset - m_Least) / (m_Most - m_Least) : 0; }
    void SetShare(float share) { SetOffset(glm::mix(m_Least, m_Most, share)); }
    bool IsMoving() const { return m_Held || m_Speed != 0; }

    void OnDisable() override;
    void OnFrame() override;

    /// Raised with the new offset.
    Event<float> m_Scrolled;

private:
    void MoveTo(float offset);

    SceneObject* m_Content;
    Vec2 m_ContentOrigin{0};
    float m_Least = 0, m_Most = 0, m_Offset = 0;
    float m_Speed = 0;
    float m_DraggedThisFrame = 0;
    bool m_Held = false;
};

}  // namespace crumbtrail
