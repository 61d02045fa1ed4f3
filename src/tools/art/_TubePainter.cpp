#include "tools/art/_TubePainter.h"

#include <algorithm>
#include <cmath>

using S = _ArtShapes;

namespace {

// The shape evaluated with y pulled together by `squash`, so it looks right once the sprite
// is scaled by about that factor.
S::Sdf Squashed(S::Sdf shape, float squash) {
    return [shape = std::move(shape), squash](float x, float y) { return shape(x, y * squash); };
}

}  // namespace

std::vector<_TubeThemeLook> _TubePainter::Themes() {
    return {
        {"Glass", {0.85f, 0.93f, 1.0f, 0.16f}, _ArtColor::Hex(0xE8F4FF, 0.9f), _ArtColor::Hex(0xFFFFFF, 0.95f)},
        {"Ice", {0.55f, 0.9f, 1.0f, 0.22f}, _ArtColor::Hex(0x7FDBFF, 0.95f), _ArtColor::Hex(0xC8F3FF)},
        {"Gold", {1.0f, 0.85f, 0.5f, 0.14f}, _ArtColor::Hex(0xF2C14E), _ArtColor::Hex(0xB8860B)},
        {"Neon", {1.0f, 0.3f, 0.9f, 0.1f}, _ArtColor::Hex(0xFF4FD8), _ArtColor::Hex(0xFF9CEB), true},
        {"Wood", {1.0f, 0.9f, 0.75f, 0.18f}, _ArtColor::Hex(0xA0673A), _ArtColor::Hex(0x6B3F1F)},
    };
}

_ArtCanvas _TubePainter::Paint(const _TubeThemeLook& theme) {
    _ArtCanvas canvas(kWidth, kHeight);
    constexpr float squash = 0.5f;
    constexpr float cx = kWidth * 0.5f;
    constexpr float halfBody = 36;
    constexpr float rimHalfHeight = 20;  // before the squash
    // In squashed space the tube runs from y 0 to kHeight * squash.
    constexpr float top = rimHalfHeight * squash;
    constexpr float bottom = kHeight * squash - 2;
    const S::Sdf body = Squashed(S::RoundedBox(cx, (top + bottom) * 0.5f, halfBody, (bottom - top) * 0.5f, halfBody * 0.98f), squash);
    const float line = 4;

    if (theme.glow)
        canvas.Fill([body](float x, float y) { return body(x, y) - 5; }, theme.outline.WithAlpha(0.18f));
    canvas.Fill(body, [&](float x, float) {
        const float t = std::fabs(x - cx) / halfBody;
        return theme.fill.WithAlpha(theme.fill.a * (0.7f + 0.6f * t * t));
    });
    canvas.Fill([body, line](float x, float y) { return std::fabs(body(x, y) + line * 0.5f) - line * 0.5f; }, theme.outline);
    // A soft reflection down the left side.
    canvas.Fill(Squashed(S::Capsule(cx - 0.55f * halfBody, top + 14, cx - 0.55f * halfBody, bottom - 26, 4.5f), squash),
                _ArtColor{1, 1, 1, 0.28f});
    // The rim at the mouth.
    const S::Sdf rim = Squashed(S::RoundedBox(cx, rimHalfHeight * squash, kWidth * 0.5f - 1, rimHalfHeight * squash * 0.8f, 6), squash);
    canvas.Fill(rim, [&](float, float y) { return _ArtColor::Mix(theme.rim.Lighter(0.25f), theme.rim, y / (2 * rimHalfHeight)); });
    canvas.Fill([rim](float x, float y) { return std::fabs(rim(x, y) + 1) - 1; }, theme.rim.Darker(0.35f).WithAlpha(0.8f));
    return canvas;
}
