/*
 * Restarts the animator's state whenever the object is enabled and schedules the object's return
 * for the state's length.
 */
#include "foundation/pool/AnimatorRestore.h"

#include "platform/scene/SceneObject.h"
#include "platform/tween/Animator.h"

namespace crumbtrail {

void AnimatorRestore::OnCreate() {
    m_Animator = Object().Get<Animator>();
}

void AnimatorRestore::OnEnable() {
    m_Animator->Play(m_Animator->State());
    ScheduleRestore(m_Animator->StateLength());
}

}  // namespace crumbtrail
