#pragma once

#include <span>
#include <vector>

#include "platform/draw/MeshRenderer.h"

namespace crumbtrail {

/// The road over the whole map, as closely and evenly spaced points along its middle.
class Road {
public:
    /// `points` rise in y.
    explicit Road(std::span<const Vec3> points);

    /// The road between two heights, paved with repeats of a picture of that size. Neighbouring pieces fit.
    Mesh Piece(float bottom, float top, Vec2 pictureSize) const;
    /// Whether the road's middle runs through that upright ellipse.
    bool Crosses(Vec2 centre, Vec2 radii) const;

private:
    /// The first point at or above that height.
    int IndexAt(float y) const;
    Vec2 Across(int index) const;

    std::vector<Vec2> m_Middle;
};

}  // namespace crumbtrail
