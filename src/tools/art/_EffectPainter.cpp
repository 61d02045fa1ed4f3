/*
 * Builds small square sprites by filling shapes onto a fresh canvas from back to front, so later
 * fills lie over earlier ones. Shapes are placed from the centre c and radius r, and colour
 * functions shade them pixel by pixel.
 */
#include "tools/art/_EffectPainter.h"

#include <algorithm>
#include <cmath>

using S = _ArtShapes;

_ArtCanvas _EffectPainter::Coin(int size) {
    _ArtCanvas canvas(size, size);
    const float c = size * 0.5f, r = size * 0.5f - 2;
    const _ArtColor gold = _ArtColor::Hex(0xF6C343), deep = _ArtColor::Hex(0xB07A12);
    canvas.Fill(S::Circle(c, c, r), deep);
    // The shade runs diagonally: t is 0.5 at the centre and about 1.007 at the lower right edge of
    // this disc, hence the clamp.
    canvas.Fill(S::Circle(c, c, 0.86f * r), [=](float x, float y) {
        const float t = std::clamp(((x - c) + (y - c)) / (2.4f * r) + 0.5f, 0.0f, 1.0f);
        return _ArtColor::Mix(gold.Lighter(0.35f), gold.Darker(0.15f), t);
    });
    canvas.Fill(S::Ring(c, c, 0.68f * r, 0.04f * r), deep.WithAlpha(0.7f));
    canvas.Fill(S::Star(c, c + 0.03f * r, 0.48f * r, 0.21f * r, 5), deep.WithAlpha(0.85f));
    canvas.Fill(S::Ellipse(c - 0.35f * r, c - 0.45f * r, 0.22f * r, 0.12f * r), _ArtColor{1, 1, 1, 0.6f});
    return canvas;
}

_ArtCanvas _EffectPainter::Sparkle(int size) {
    _ArtCanvas canvas(size, size);
    const float c = size * 0.5f, r = size * 0.5f;
    canvas.Fill(S::Circle(c, c, 0.5f * r), [=](float x, float y) {
        const float t = std::hypot(x - c, y - c) / (0.5f * r);
        return _ArtColor{1, 1, 1, 0.5f * (1 - t) * (1 - t)};
    });
    canvas.Fill(S::Star(c, c, 0.98f * r, 0.2f * r, 4), _ArtColor{1, 1, 1, 0.95f});
    return canvas;
}

_ArtCanvas _EffectPainter::SoftDot(int size) {
    _ArtCanvas canvas(size, size);
    const float c = size * 0.5f, r = size * 0.5f;
    // The clamp keeps a solid core: alpha stays 1 out to about 0.41 of the radius, then falls to 0
    // at the rim.
    canvas.Fill(S::Circle(c, c, r), [=](float x, float y) {
        const float t = std::hypot(x - c, y - c) / r;
        return _ArtColor{1, 1, 1, std::clamp(1.2f * (1 - t * t), 0.0f, 1.0f)};
    });
    return canvas;
}
