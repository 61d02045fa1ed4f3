#pragma once
#include <algorithm>
#include <cstdint>

// A colour of the art generator: sRGB channels and straight alpha, each 0..1.
struct _ArtColor {
    float r = 0, g = 0, b = 0, a = 1;

    static constexpr _ArtColor Hex(uint32_t rgb, float alpha = 1) {
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
    static _ArtColor Mix(_ArtColor from, _ArtColor to, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
    _ArtColor WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    _ArtColor Lighter(float t) const { return Mix(*this, {1, 1, 1, a}, t); }
    _ArtColor Darker(float t) const { return Mix(*this, {0, 0, 0, a}, t); }
    // Relative luminance of the sRGB colour (0 black .. 1 white).
    float Luminance() const;
};
