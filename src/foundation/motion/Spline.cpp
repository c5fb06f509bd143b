/*
 * Evaluates each section from its two ends and their outer neighbours, and measures length by
 * summing short chords.
 */
#include "foundation/motion/Spline.h"

#include <algorithm>

namespace crumbtrail {
namespace {

constexpr int kLengthStepsPerPoint = 20;

}  // namespace

Vec3 Spline::Point(float t) const {
    const float along = t * SectionCount();
    // With four points, t = 0.5 gives 1.5, halfway through section 1. At t = 1 the clamp picks the
    // last section with u = 1 instead of one past the end.
    const int section = std::clamp(static_cast<int>(along), 0, SectionCount() - 1);
    const float u = along - section;
    const Vec3 a = Control(section - 1), b = Control(section), c = Control(section + 1),
               d = Control(section + 2);
    const Vec3 cubic = -a + 3.f * b - 3.f * c + d;
    const Vec3 square = 2.f * a - 5.f * b + 4.f * c - d;
    // Yields b at u = 0 and c at u = 1, so sections meet at the control points.
    return 0.5f * (((cubic * u + square) * u + (c - a)) * u + 2.f * b);
}

float Spline::Length() const {
    const int steps = kLengthStepsPerPoint * static_cast<int>(m_Points.size());
    float length = 0;
    Vec3 previous = Point(0);
    for (int step = 1; step <= steps; ++step) {
        const Vec3 point = Point(static_cast<float>(step) / steps);
        length += glm::distance(previous, point);
        previous = point;
    }
    return length;
}

Vec3 Spline::Control(int index) const {
    const int last = SectionCount();
    // On a closed spline the last point repeats the first, so the neighbour is the one before it.
    // An open end is extended in a straight line.
    if (index < 0) return IsClosed() ? m_Points[last - 1] : 2.f * m_Points[0] - m_Points[1];
    if (index > last) return IsClosed() ? m_Points[1] : 2.f * m_Points[last] - m_Points[last - 1];
    return m_Points[index];
}

}  // namespace crumbtrail
