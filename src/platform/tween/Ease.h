#pragma once

namespace crumbtrail {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    OutElastic,
    /// Holds the start value and jumps at the end.
    Step,
};

/// The share of the way that is done after the share `t` of the time: exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

}  // namespace crumbtrail
