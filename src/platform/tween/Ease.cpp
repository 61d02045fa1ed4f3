/*
 * Maps linear tween progress onto a curve. EaseValue pins both ends, then picks the formula for
 * the ease, with the longer formulas kept in the helpers before it. Many out and in-out forms are
 * the in form mirrored, and nothing is stored between calls.
 */
#include "platform/tween/Ease.h"

#include <cmath>

namespace platform {
namespace {
constexpr float kHalfPi = 1.57079632679489661923f;
constexpr float kPi = 3.14159265358979323846f;

// Four parabolas of one strength, each shifted to its own lowest point. As 2.75 squared is 7.5625,
// neighbouring pieces meet at 1: the second dips to 0.75 at t = 1.5 / 2.75 and is back at 1 at t =
// 2 / 2.75.
float OutBounce(float t) {
    constexpr float kStrength = 7.5625f, kWidth = 2.75f;
    if (t < 1 / kWidth) return kStrength * t * t;
    if (t < 2 / kWidth) {
        t -= 1.5f / kWidth;
        return kStrength * t * t + 0.75f;
    }
    if (t < 2.5f / kWidth) {
        t -= 2.25f / kWidth;
        return kStrength * t * t + 0.9375f;
    }
    t -= 2.625f / kWidth;
    return kStrength * t * t + 0.984375f;
}

float InBack(float t, float s) { return t * t * ((s + 1) * t - s); }

float OutBack(float t, float s) {
    t -= 1;
    return t * t * ((s + 1) * t + s) + 1;
}

float InOutBack(float t, float s) {
    // Each half below is scaled by 0.5, which halves its swing too; at the default overshoot the
    // larger strength brings it back to about 10%.
    s *= 1.525f;
    t *= 2;
    if (t < 1) return 0.5f * (t * t * ((s + 1) * t - s));
    t -= 2;
    return 0.5f * (t * t * ((s + 1) * t + s) + 2);
}

float InOutExpo(float t) {
    return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
}

float Cube(float x) { return x * x * x; }
}  // namespace

float EaseValue(Ease ease, float t, float overshoot) {
    // The exponential curves miss their ends (InExpo gives 2^-10 at 0), so both ends are returned
    // directly.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) / 2;
        case Ease::InCubic: return Cube(t);
        case Ease::OutCubic: return 1 - Cube(1 - t);
        case Ease::InOutCubic: return t < 0.5f ? 4 * Cube(t) : 1 - Cube(2 - 2 * t) / 2;
        case Ease::InSine: return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        case Ease::InExpo: return std::exp2(10 * t - 10);
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::InOutExpo: return InOutExpo(t);
        case Ease::InBack: return InBack(t, overshoot);
        case Ease::OutBack: return OutBack(t, overshoot);
        case Ease::InOutBack: return InOutBack(t, overshoot);
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    return t;
}

}  // namespace platform
