#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/Curve.h"

namespace crumbtrail {

/// A smooth path through points in its object's space, and a second one beside it for the truck. A `uv` is a
/// share of a path's length. Rebuild a path before asking for a point or a direction on it.
class MotionPath : public Component {
public:
    explicit MotionPath(std::vector<Vec3> points = {}) : controlPoints(std::move(points)) {}

    float length() const;
    void Rebuild();
    void Rebuild_Truck();

    /// Very nearly the `uv` at which the path passes control point `index`.
    float GetNormalizedUV(int index) const;
    float GetNormalizedUVTruck(int index) const;

    // In the world.
    Vec3 PointOnNormalizedPath(float uv) const;
    Vec3 PointOnNormalizedPathTruck(float uv) const;
    /// The direction in which the path runs there.
    Vec3 NormalOnNormalizedPath(float uv) const;

    void OnCreate() override;

    int samples = 10;  ///< Keys of the look-up curves between two control points.
    std::vector<Vec3> controlPoints;
    std::vector<int> stageindex;  ///< The control point of each stage; filled by the world map.
    bool looping = false;
    Curve uvLUT;             ///< From `uv` to the spline's parameter.
    Curve xLUT, yLUT, zLUT;  ///< From that parameter to the direction.
    std::vector<Vec3> truckPoints;
    float truckpointlength = 0;
    Curve uvLUT_Truck;

private:
    void AddDirectionKey(float t, Vec3 step);
};

}  // namespace crumbtrail
