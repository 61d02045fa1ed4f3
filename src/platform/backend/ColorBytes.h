#pragma once
#include <algorithm>
#include <cmath>

#include "platform/backend/RgbaImage.h"
#include "platform/core/Math.h"

namespace platform {

// A model colour (channels 0..1, out-of-range values clamped) as 8-bit channels.
inline Rgba8 ToRgba8(Color color) {
    auto byte = [](float channel) {
        return static_cast<uint8_t>(std::lround(std::clamp(std::isnan(channel) ? 0.0f : channel, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace platform
