#pragma once

#include "platform/core/Math.h"

namespace crumbtrail {

struct Bezier {
    /// The point at `t`, from 0 to 1, of the quadratic curve from `start` to `end` that leans to `control`.
    static Vec3 Bezier2(Vec3 start, Vec3 control, Vec3 end, float t) {
        return (1 - t) * (1 - t) * start + 2 * t * (1 - t) * control + t * t * end;
    }
};

}  // namespace crumbtrail
