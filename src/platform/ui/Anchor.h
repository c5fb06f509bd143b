#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace crumbtrail {

/// Holds its object at a side or corner of the screen. The parent is expected to be a canvas.
class Anchor : public Component {
public:
    enum class Side { Centre, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight };

    explicit Anchor(Side side) : m_Side(side) {}

    /// Moves it from there by shares of the screen's size.
    void SetRelativeOffset(Vec2 offset);
    Vec2 RelativeOffset() const { return m_RelativeOffset; }

    void OnEnable() override { Place(); }

private:
    void Place();

    Side m_Side;
    Vec2 m_RelativeOffset{0};
};

}  // namespace crumbtrail
