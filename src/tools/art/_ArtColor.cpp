/*
 * Computes a colour's relative luminance, first undoing the sRGB curve because the channel weights
 * apply to linear light.
 */
#include "tools/art/_ArtColor.h"

#include <cmath>

namespace {
float ToLinear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}
}  // namespace

float _ArtColor::Luminance() const { return 0.2126f * ToLinear(r) + 0.7152f * ToLinear(g) + 0.0722f * ToLinear(b); }
