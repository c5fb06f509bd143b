#pragma once

#include "platform/scene/Component.h"

namespace crumbtrail {

/// Hands its pooled object back to the pool.
class BaseRestore : public Component {
public:
    /// After `time` seconds, in place of every delayed call that this component has pending.
    void SetRestoreTime(float time);
    void Restore();

protected:
    /// After `time` seconds, or sooner if an earlier schedule says so.
    void ScheduleRestore(float time);
};

}  // namespace crumbtrail
