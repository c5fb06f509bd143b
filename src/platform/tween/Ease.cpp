#include "platform/tween/Ease.h"

#include <cmath>

#include "platform/core/Math.h"

namespace crumbtrail {
namespace {

/// Makes a back ease overshoot by a tenth.
constexpr float kOvershoot = 1.70158f;

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Quart(float t) {
    return Quad(Quad(t));
}

float Back(float t) {
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// Each half of an in-out ease covers half the way, so it has to swing wider to overshoot as far.
float WideBack(float t) {
    constexpr float kWide = kOvershoot * 1.525f;
    return t * t * ((kWide + 1) * t - kWide);
}

float Out(float (*in)(float), float t) {
    return 1 - in(1 - t);
}

float InOut(float (*in)(float), float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

/// A fall and three bounces, each half as long as the one before.
float Bounce(float t) {
    const float time = t * 2.75f;
    if (time < 1) return Quad(time);
    if (time < 2) return Quad(time - 1.5f) + 0.75f;
    if (time < 2.5f) return Quad(time - 2.25f) + 0.9375f;
    return Quad(time - 2.625f) + 0.984375f;
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InQuart: return Quart(t);
        case Ease::OutQuart: return Out(Quart, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::InOutBack: return InOut(WideBack, t);
        case Ease::OutBounce: return Bounce(t);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / 0.3f);
        case Ease::Step: return 0;
    }
    return t;
}

}  // namespace crumbtrail
