#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace crumbtrail {

/// Interface units in one world unit of the interface and map cameras.
inline constexpr float kInterfaceUnitsPerWorldUnit = 640;

/// Shows the objects given to it by `SceneObject::SetCamera`, centred on its own object. A camera that is not
/// live shows nothing. Screen points are in interface units, with the origin at the centre and y up.
class Camera : public Component {
public:
    /// Cameras of a higher `order` draw over, and take the pointer before, those of a lower one.
    explicit Camera(int order = 0, float screenUnitsPerWorldUnit = kInterfaceUnitsPerWorldUnit)
        : m_Order(order), m_Zoom(screenUnitsPerWorldUnit) {}

    int Order() const { return m_Order; }
    /// Screen units per world unit.
    float Zoom() const { return m_Zoom; }

    Affine WorldToScreen() const;
    Vec2 WorldToScreen(Vec3 world) const { return WorldToScreen().Point(world); }
    Vec3 ScreenToWorld(Vec2 screen) const { return {WorldToScreen().Inverse().Point(screen), 0}; }

    /// Makes a child of `parent` that this camera shows, and below which one unit is one screen unit.
    SceneObject& AddCanvas(SceneObject& parent, std::string name);

private:
    int m_Order;
    const float m_Zoom;
};

}  // namespace crumbtrail
