/*
 * Turns the road's control points into a dense line of points and answers questions about it. The
 * constructor walks a spline and drops a point every 12 units; Piece builds paved meshes from them
 * and Crosses tests them against an ellipse. Both find their range by binary search, which needs
 * the points to rise in y.
 */
#include "screens/map/landscape/Road.h"

#include <algorithm>

#include "foundation/motion/Spline.h"

namespace crumbtrail {
namespace {

constexpr float kSpacing = 12;
constexpr int kProbesPerSection = 16;

}  // namespace

Road::Road(std::span<const Vec3> points) : m_Middle{points.front()} {
    const Spline spline(points);
    const int probes = spline.SectionCount() * kProbesPerSection;
    for (int probe = 1; probe <= probes; ++probe) {
        const Vec2 ahead = spline.Point(static_cast<float>(probe) / probes);
        // Probes lie closer or wider than the spacing, so one may add no point or several: a probe
        // 30 ahead adds points at 12 and 24 and leaves 6 for the next. A last rest under 12 gets
        // no point.
        while (glm::distance(m_Middle.back(), ahead) >= kSpacing) {
            m_Middle.push_back(m_Middle.back() + glm::normalize(ahead - m_Middle.back()) * kSpacing);
        }
    }
}

Mesh Road::Piece(float bottom, float top, Vec2 pictureSize) const {
    // A picture 120 high spans 10 steps. It must be at least 12 high, or the divisor below would
    // be 0.
    const int stepsPerPicture = static_cast<int>(pictureSize.y / kSpacing);
    // Each step also reads the point after it, so the last point can end a step but not begin one.
    const int end = std::min<int>(IndexAt(top), m_Middle.size() - 1);
    Mesh mesh;
    for (int index = IndexAt(bottom); index < end; ++index) {
        const int first = static_cast<int>(mesh.vertices.size());
        for (const int ahead : {0, 1}) {
            const Vec2 toEdge = Across(index + ahead) * (pictureSize.x / 2);
            // The index counts along the whole road, so the paving runs on from piece to piece.
            // With 10 steps, index 9 covers 0.9 to 1 and index 10 starts at 0 again; that is why
            // steps do not share vertices.
            const float v = static_cast<float>(index % stepsPerPicture + ahead) / stepsPerPicture;
            mesh.vertices.emplace_back(m_Middle[index + ahead] - toEdge, 0);
            mesh.vertices.emplace_back(m_Middle[index + ahead] + toEdge, 0);
            mesh.uv.insert(mesh.uv.end(), {{0, v}, {1, v}});
        }
        for (const int corner : {0, 1, 2, 1, 3, 2}) mesh.triangles.push_back(first + corner);
    }
    return mesh;
}

bool Road::Crosses(Vec2 centre, Vec2 radii) const {
    return std::any_of(m_Middle.begin() + IndexAt(centre.y - radii.y),
                       m_Middle.begin() + IndexAt(centre.y + radii.y),
                       [&](Vec2 point) { return glm::length((point - centre) / radii) < 1; });
}

int Road::IndexAt(float y) const {
    // A height above the last point gives the size of the list, which may serve as an end but not
    // be read.
    const auto found = std::ranges::partition_point(m_Middle, [y](Vec2 point) { return point.y < y; });
    return static_cast<int>(found - m_Middle.begin());
}

Vec2 Road::Across(int index) const {
    const int last = static_cast<int>(m_Middle.size()) - 1;
    // The direction spans the neighbours on both sides, so steps that meet at a point share one
    // edge and leave no gap. A road straight up, (0, 1), gives (1, 0), to its right.
    const Vec2 along = glm::normalize(m_Middle[std::min(index + 1, last)] - m_Middle[std::max(index - 1, 0)]);
    return {along.y, -along.x};
}

}  // namespace crumbtrail
