/*
 * Paints the two launch pictures from shared pieces: balls and tubes drawn over a vertical
 * gradient, which fills the whole splash but only a rounded square on the icon. Both hand
 * SortingTubes a base line and a ball radius, from which the tube sizes and ball places follow.
 */
#include "tools/art/_LaunchArtPainter.h"

#include <algorithm>
#include <cmath>

using S = _ArtShapes;

namespace {
void Ball(_ArtCanvas& canvas, float cx, float cy, float r, _ArtColor color) {
    canvas.Fill(S::Circle(cx, cy, r), [=](float x, float y) {
        const float t = std::clamp(std::hypot(x - (cx - 0.35f * r), y - (cy - 0.35f * r)) / (1.6f * r), 0.0f, 1.0f);
        return _ArtColor::Mix(color.Lighter(0.45f), color.Darker(0.3f), t);
    });
    canvas.Fill(S::Ellipse(cx - 0.35f * r, cy - 0.42f * r, 0.3f * r, 0.17f * r), _ArtColor{1, 1, 1, 0.55f});
}

// An open-topped glass tube with its balls from the bottom up.
void Tube(_ArtCanvas& canvas, float cx, float bottom, float r, const _ArtColor* balls, int count) {
    // Room for four balls at a pitch of 2.2 r plus r to spare, 9.8 r in all; the top ball of a
    // full tube ends at 8.8 r.
    const float hw = 1.25f * r, height = 4 * 2.2f * r + r;
    const auto glass = S::RoundedBox(cx, bottom - height / 2, hw, height / 2, hw);
    canvas.Fill(glass, _ArtColor{1, 1, 1, 0.16f});
    // The wall is 5 pixels thick whatever r is, so r must exceed 4 for hw - 5 to stay positive.
    canvas.Fill(S::Subtract(glass, S::RoundedBox(cx, bottom - height / 2, hw - 5, height / 2 - 5, hw - 5)),
                _ArtColor{1, 1, 1, 0.7f});
    for (int i = 0; i < count; ++i) Ball(canvas, cx, bottom - 1.2f * r - i * 2.2f * r, r, balls[i]);
}

const _ArtColor kTop = _ArtColor::Hex(0x2B1B5A), kBottom = _ArtColor::Hex(0x0E3B5C);
const _ArtColor kRed = _ArtColor::Hex(0xE8505B), kYellow = _ArtColor::Hex(0xF9D56E), kTeal = _ArtColor::Hex(0x14B1AB);

// The three tubes, their bottoms on base, their balls of radius r.
void SortingTubes(_ArtCanvas& canvas, float base, float r) {
    const float width = static_cast<float>(canvas.width());
    const _ArtColor left[] = {kRed, kRed, kYellow, kRed}, middle[] = {kYellow, kYellow, kTeal}, right[] = {kTeal, kTeal};
    Tube(canvas, width * 0.25f, base, r, left, 4);
    Tube(canvas, width * 0.5f, base, r, middle, 3);
    Tube(canvas, width * 0.75f, base, r, right, 2);
}

_ArtCanvas::Shader Gradient(int height) {
    return [=](float, float y) { return _ArtColor::Mix(kTop, kBottom, y / static_cast<float>(height)); };
}
}  // namespace

_ArtCanvas _LaunchArtPainter::Splash(int width, int height) {
    _ArtCanvas canvas(width, height);
    canvas.FillAll(Gradient(height));
    // The radius follows the width but the base follows the height. The flying ball's top is 11.6
    // r, or 0.696 of the width, above the base, so the picture must be about 1.06 times as tall as
    // wide to show it whole.
    const float r = width * 0.06f, base = height * 0.66f;
    SortingTubes(canvas, base, r);
    // The ball on its way from one tube to the next.
    Ball(canvas, width * 0.62f, base - 10.6f * r, r, kYellow);
    return canvas;
}

_ArtCanvas _LaunchArtPainter::Icon(int size) {
    _ArtCanvas canvas(size, size);
    const float half = size / 2.0f;
    canvas.Fill(S::RoundedBox(half, half, half - 4, half - 4, size * 0.18f), Gradient(size));
    // At size 256 the tubes stand from y 220 up to about 50, inside the square.
    SortingTubes(canvas, size * 0.86f, size * 0.068f);
    return canvas;
}
