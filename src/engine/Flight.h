#pragma once

#include "platform/tween/Tween.h"

namespace crumbtrail {

/// A leap across the board, in front of everything on it: the object swells on the way up and shrinks on the
/// way down.
struct Flight {
    float seconds;
    float peakScale;
    float endScale = 1;

    /// Where a flight over that place of the board passes.
    static Vec3 Above(Vec3 place) { return place + Vec3{0, 0, -1}; }
    Sequence Start(SceneObject& object, Vec3 from, Vec3 to) const;
};

}  // namespace crumbtrail
