/*
 * Guards and repeats the runs that derived actors supply through Co_Run, with m_IsPlay set from
 * the start of Co_Play until Finish has been called.
 */
#include "foundation/decor/WorldObjectAnimation.h"

#include "platform/scene/SceneObject.h"

namespace crumbtrail {

void WorldObjectAnimation::Actor() {
    if (CanStart()) StartRoutine(Co_Play(true));
}

void WorldObjectAnimation::OnDisable() {
    StopRoutines();
    // Stopping the routine skips the end of Co_Play, so without this CanStart would keep refusing.
    m_IsPlay = false;
    Rest();
}

bool WorldObjectAnimation::CanStart() const {
    return !m_IsPlay && Object().IsActiveInScene();
}

Routine WorldObjectAnimation::Co_Play(bool mayLoop) {
    m_IsPlay = true;
    co_await Co_Run();
    while (mayLoop && IsLoop) {
        if (LoopPause() > 0) co_await Seconds{LoopPause()};
        co_await Co_Run();
    }
    Finish();
    m_IsPlay = false;
}

void WorldObjectAnimation::StartIfLooping() {
    if (IsLoop) Actor();
}

}  // namespace crumbtrail
