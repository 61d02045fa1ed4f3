#pragma once

namespace platform {

// How a tween's progress maps onto its values: the usual curves, each rising from 0 at the start
// to 1 at the end. Back eases swing past the ends by the overshoot.
enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

inline constexpr float kDefaultOvershoot = 1.70158f;

// Eased progress for linear progress t; t is clamped to [0, 1] and the ends map exactly to 0 and 1.
// The overshoot is read by the Back eases only.
float EaseValue(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace platform
