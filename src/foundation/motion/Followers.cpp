/*
 * Components that place their object anew on each step or frame, along a path or onto another
 * object.
 */
#include "foundation/motion/Followers.h"

#include <cmath>

#include "foundation/motion/MotionPath.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace crumbtrail {

void FollowMotionPath::OnFirstFrame() {
    uv = startPosition;
    m_Started = motionPath != nullptr;
    // Without a path at the first frame it never runs, even if given one later.
    if (!m_Started) SetEnabled(false);
}

void FollowMotionPath::OnFixedStep() {
    if (!m_Started) return;
    // Dividing by the length turns units into a share: speed 2 on a length of 10 adds 0.2 a
    // second.
    uv += speed / motionPath->length() * Time::kFixedStep;
    if (loop) {
        // Wraps both ways: 1.25 becomes 0.25, and -0.25 becomes 0.75.
        uv -= std::floor(uv);
    } else if (uv > 1) {
        SetEnabled(false);
    }
    const Vec3 heading = motionPath->NormalOnNormalizedPath(uv) * (speed > 0 ? 1.f : -1.f);
    Object().SetPosition(motionPath->PointOnNormalizedPath(uv));
    Object().SetRotation(Degrees(std::atan2(heading.y, heading.x)));
}

void Follow::OnFrame() {
    if (FollowObj) Object().SetPosition(FollowObj->Position());
}

}  // namespace crumbtrail
