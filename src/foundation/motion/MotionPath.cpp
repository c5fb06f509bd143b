/*
 * Turns control points into a path that can be travelled at an even speed. A spline's parameter
 * gives each section an equal share however long it is, so the rebuild methods tabulate the
 * parameter against the distance walked. Queries go from `uv` through that table to the spline,
 * and from the parameter to a direction. `OnCreate` must come before the truck's rebuild, because
 * it makes the truck's points.
 */
#include "foundation/motion/MotionPath.h"

#include <algorithm>

#include "foundation/motion/Spline.h"
#include "platform/scene/SceneObject.h"

namespace crumbtrail {
namespace {

// With one sample on a single section, `ForEachSample` would visit nothing and the direction
// curves would stay empty.
constexpr int kFewestSamples = 2;
/// The truck stands on the side of the road that faces this x.
constexpr float kMiddleX = 220;
constexpr Vec2 kTruckOffset{140, 30};

/// Calls `visit` with the parameter of each sample between the spline's ends and the step that led there.
template <typename Visit>
void ForEachSample(const Spline& spline, int samples, Visit visit) {
    // Three points make two sections, so 10 samples each give 20 steps and visits at 0.05 to 0.95.
    const int count = spline.SectionCount() * samples;
    Vec3 previous = spline.Point(0);
    for (int sample = 1; sample < count; ++sample) {
        const float t = static_cast<float>(sample) / count;
        const Vec3 point = spline.Point(t);
        visit(t, point - previous);
        previous = point;
    }
}

Curve ParameterByShare(const Spline& spline, int samples) {
    Curve curve{{0, 0}, {1, 1}};
    const float total = spline.Length();
    float walked = 0;
    ForEachSample(spline, samples, [&](float t, Vec3 step) {
        walked += glm::length(step);
        // The chords summed here differ from those in `Spline::Length` and may add up to more than
        // `total`. Dropping such keys keeps every share below the fixed end key at 1.
        if (walked < total) curve.AddKey(walked / total, t);
    });
    return curve;
}

// Measures a spline through the points up to `index` alone. Its last section bends slightly
// differently for want of the next point, so the share is approximate. An index past the end
// counts as the last point.
float ShareAt(const std::vector<Vec3>& points, int index, float total) {
    if (index <= 0 || total <= 0) return 0;
    const std::size_t count = std::min<std::size_t>(index + 1, points.size());
    return Spline(std::span(points).first(count)).Length() / total;
}

}  // namespace

void MotionPath::OnCreate() {
    if (controlPoints.size() < 2) controlPoints = {{0, 0, -5}, {0, 0, 5}};
    for (const Vec3& point : controlPoints) {
        const float side = point.x > kMiddleX ? -1 : 1;
        // The truck's point moves towards the middle: x 300 becomes 160, and x 100 becomes 240.
        truckPoints.push_back(point + Vec3{side * kTruckOffset.x, kTruckOffset.y, 0});
    }
    truckpointlength = Spline(truckPoints).Length();
}

float MotionPath::length() const {
    return Spline(controlPoints).Length();
}

void MotionPath::Rebuild() {
    const Spline spline(controlPoints);
    samples = std::max(samples, kFewestSamples);
    uvLUT = ParameterByShare(spline, samples);
    xLUT = yLUT = zLUT = Curve();
    float lastSample = 0;
    ForEachSample(spline, samples, [&](float t, Vec3 step) {
        AddDirectionKey(t, step);
        lastSample = t;
    });
    looping = spline.IsClosed();
    if (!looping) return;
    // On a closed path both ends get the direction of the last step, so that it does not jump at
    // the joint.
    const Vec3 closingStep = spline.Point(1) - spline.Point(lastSample);
    AddDirectionKey(0, closingStep);
    AddDirectionKey(1, closingStep);
}

void MotionPath::Rebuild_Truck() {
    samples = std::max(samples, kFewestSamples);
    uvLUT_Truck = ParameterByShare(Spline(truckPoints), samples);
}

void MotionPath::AddDirectionKey(float t, Vec3 step) {
    // Normalizing a zero step would give NaN, so coinciding samples add no key.
    if (step == Vec3{0}) return;
    const Vec3 direction = glm::normalize(step);
    xLUT.AddKey(t, direction.x);
    yLUT.AddKey(t, direction.y);
    zLUT.AddKey(t, direction.z);
}

float MotionPath::GetNormalizedUV(int index) const {
    return ShareAt(controlPoints, index, length());
}

float MotionPath::GetNormalizedUVTruck(int index) const {
    return ShareAt(truckPoints, index, truckpointlength);
}

Vec3 MotionPath::PointOnNormalizedPath(float uv) const {
    return Object().ToWorld(Spline(controlPoints).Point(uvLUT.Evaluate(uv)));
}

Vec3 MotionPath::PointOnNormalizedPathTruck(float uv) const {
    return Object().ToWorld(Spline(truckPoints).Point(uvLUT_Truck.Evaluate(uv)));
}

Vec3 MotionPath::NormalOnNormalizedPath(float uv) const {
    const float t = uvLUT.Evaluate(uv);
    const Vec2 local{xLUT.Evaluate(t), yLUT.Evaluate(t)};
    const Vec2 world = Object().LocalToWorld().Direction(local);
    // A direction turns with the object but does not scale with it.
    const Vec2 flat = world == Vec2{0} ? world : glm::normalize(world) * glm::length(local);
    return {flat, zLUT.Evaluate(t)};
}

}  // namespace crumbtrail
