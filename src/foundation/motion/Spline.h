#pragma once

#include <span>

#include "platform/core/Math.h"

namespace crumbtrail {

/// A uniform Catmull-Rom spline through two or more points, which it only refers to. If the first and the
/// last are equal it runs smoothly through that joint.
class Spline {
public:
    explicit Spline(std::span<const Vec3> points) : m_Points(points) {}

    int SectionCount() const { return static_cast<int>(m_Points.size()) - 1; }
    bool IsClosed() const { return m_Points.front() == m_Points.back(); }
    /// `t` runs from 0 to 1, and every section takes an equal share of it.
    Vec3 Point(float t) const;
    float Length() const;

private:
    /// Also one point before the first and one after the last.
    Vec3 Control(int index) const;

    std::span<const Vec3> m_Points;
};

}  // namespace crumbtrail
