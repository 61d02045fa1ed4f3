/*
 * Composes a picture of tubes and balls over a vertical gradient. Splash sets the ball radius and
 * positions, Tube draws the glass and stacks balls inside it, and Ball shades one sphere. The
 * radius depends on the width alone and the tubes' base on the height alone.
 */
#include "tools/art/_LaunchArtPainter.h"

#include <algorithm>
#include <cmath>

using S = _ArtShapes;

namespace {
void Ball(_ArtCanvas& canvas, float cx, float cy, float r, _ArtColor color) {
    canvas.Fill(S::Circle(cx, cy, r), [=](float x, float y) {
        // The shade grows with distance from a light point at the upper left; t is 0 there and
        // about 0.93 at the far rim.
        const float t = std::clamp(std::hypot(x - (cx - 0.35f * r), y - (cy - 0.35f * r)) / (1.6f * r), 0.0f, 1.0f);
        return _ArtColor::Mix(color.Lighter(0.45f), color.Darker(0.3f), t);
    });
    canvas.Fill(S::Ellipse(cx - 0.35f * r, cy - 0.42f * r, 0.3f * r, 0.17f * r), _ArtColor{1, 1, 1, 0.55f});
}

// An open-topped glass tube with its balls from the bottom up.
void Tube(_ArtCanvas& canvas, float cx, float bottom, float r, const _ArtColor* balls, int count) {
    // Room for four balls at 2.2r spacing: the fourth reaches 8.8r above the bottom, leaving r
    // below the 9.8r rim.
    const float hw = 1.25f * r, height = 4 * 2.2f * r + r;
    const auto glass = S::RoundedBox(cx, bottom - height / 2, hw, height / 2, hw);
    canvas.Fill(glass, _ArtColor{1, 1, 1, 0.16f});
    canvas.Fill(S::Subtract(glass, S::RoundedBox(cx, bottom - height / 2, hw - 5, height / 2 - 5, hw - 5)),
                _ArtColor{1, 1, 1, 0.7f});
    for (int i = 0; i < count; ++i) Ball(canvas, cx, bottom - 1.2f * r - i * 2.2f * r, r, balls[i]);
}
}  // namespace

_ArtCanvas _LaunchArtPainter::Splash(int width, int height) {
    _ArtCanvas canvas(width, height);
    const _ArtColor top = _ArtColor::Hex(0x2B1B5A), bottom = _ArtColor::Hex(0x0E3B5C);
    canvas.FillAll([=](float, float y) { return _ArtColor::Mix(top, bottom, y / static_cast<float>(height)); });
    const float r = width * 0.06f, base = height * 0.66f;
    const _ArtColor red = _ArtColor::Hex(0xE8505B), yellow = _ArtColor::Hex(0xF9D56E), teal = _ArtColor::Hex(0x14B1AB);
    const _ArtColor left[] = {red, red, yellow, red}, middle[] = {yellow, yellow, teal}, right[] = {teal, teal};
    // Each count must match its array's length, as Tube reads that many colours.
    Tube(canvas, width * 0.25f, base, r, left, 4);
    Tube(canvas, width * 0.5f, base, r, middle, 3);
    Tube(canvas, width * 0.75f, base, r, right, 2);
    // The ball on its way from one tube to the next.
    Ball(canvas, width * 0.62f, base - 10.6f * r, r, yellow);
    return canvas;
}
