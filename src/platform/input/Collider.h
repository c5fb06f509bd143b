#pragma once

#include <vector>

#include "platform/input/InputEvent.h"
#include "platform/scene/Component.h"

namespace crumbtrail {

/// What a collider is told about the pointer, in screen units.
struct PointerEvent {
    Vec2 position{0};
    Vec2 delta{0};  ///< The way since the last event of a drag.
    PointerButton button = PointerButton::Left;
    bool down = false;  ///< Whether `button` is held.
    float wheel = 0;
};

/// An area that takes the pointer and keeps it from whatever lies behind. An object has at most one.
class Collider : public Component {
public:
    explicit Collider(Vec2 size, Vec2 centre = Vec2{0}) : m_Area(Rect::Around(centre, size)) {}

    bool Covers(Vec2 local) const;
    void OnDestroy() override;

    Rect m_Area;  ///< In local units.
    /// Parts of the area that let the pointer through.
    std::vector<Rect> m_Holes;
    /// Orders colliders as `Graphic::m_Depth` orders graphics.
    int m_Depth = 0;
    /// Only shields the colliders of its own camera; those of the cameras behind still get the pointer.
    bool m_ShieldsOwnCameraOnly = false;
    /// Also answers the right and middle buttons.
    bool m_AnyButton = false;

    Event<const PointerEvent&> m_Pressed;
    /// The press that began here ended, wherever the pointer is by then.
    Event<const PointerEvent&> m_Released;
    /// After `m_Released`, if the pointer is still here and the press did not become somebody's drag.
    Event<const PointerEvent&> m_Clicked;
    /// The pointer came or went, held or not. A fast move enters every collider on its path.
    Event<const PointerEvent&> m_Entered, m_Left;
    /// A press moved on. It goes to the pressed collider or the nearest above it with a `m_Dragged` handler.
    Event<const PointerEvent&> m_Dragged, m_DragEnded;
    /// Goes to the collider under the pointer or the nearest above it with a handler.
    Event<const PointerEvent&> m_WheelTurned;
};

}  // namespace crumbtrail
