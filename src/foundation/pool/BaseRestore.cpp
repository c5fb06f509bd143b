/*
 * Returns the object through `ObjectPool::Instance`, at once or by a delayed call under the name
 * that the pool cancels on reuse.
 */
#include "foundation/pool/BaseRestore.h"

#include "foundation/pool/ObjectPool.h"

namespace crumbtrail {

void BaseRestore::SetRestoreTime(float time) {
    // An earlier schedule could otherwise fire first.
    CancelCalls();
    ScheduleRestore(time);
}

void BaseRestore::Restore() {
    ObjectPool::Instance->Restore(Object());
}

void BaseRestore::ScheduleRestore(float time) {
    CallLater(kRestoreCall, time, [this] { Restore(); });
}

}  // namespace crumbtrail
