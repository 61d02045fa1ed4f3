/*
 * Paints the tutorial's pointing hand and its two round badges from distance shapes, where a value
 * below zero lies inside. Tick and Cross only build a glyph and leave the disc, rim and gloss to
 * Badge, while Hand joins its parts into one shape before filling. Pictures() fixes the sizes and
 * pairs each canvas with its path.
 */
#include "tools/art/_TutorialPainter.h"

using S = _ArtShapes;

namespace {
// A round badge with a white glyph over it; the glyph is a union of strokes.
_ArtCanvas Badge(int size, _ArtColor colour, const S::Sdf& glyph) {
    // The glyph is in canvas pixels, so it must be built for this same size.
    _ArtCanvas canvas(size, size);
    const float c = size * 0.5f, r = size * 0.5f - 1;
    canvas.Fill(S::Circle(c, c, r), colour.Darker(0.3f));
    canvas.Fill(S::Circle(c, c, 0.88f * r), colour);
    canvas.Fill(S::Ellipse(c, c - 0.45f * r, 0.55f * r, 0.25f * r), _ArtColor{1, 1, 1, 0.18f});
    canvas.Fill(glyph, _ArtColor{1, 1, 1, 1});
    return canvas;
}
}  // namespace

// A white glove pointing down: cuff at the top, palm, folded fingers, the index finger's tip at
// the bottom centre.
_ArtCanvas _TutorialPainter::Hand(int width, int height) {
    _ArtCanvas canvas(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float cx = w * 0.5f;
    const S::Sdf palm = S::RoundedBox(cx, h * 0.36f, w * 0.30f, h * 0.17f, w * 0.14f);
    const S::Sdf finger = S::Capsule(cx, h * 0.45f, cx, h - w * 0.13f, w * 0.115f);
    S::Sdf knuckles = S::Circle(cx - w * 0.21f, h * 0.50f, w * 0.10f);
    knuckles = S::Union(knuckles, S::Circle(cx + w * 0.20f, h * 0.50f, w * 0.10f));
    const S::Sdf thumb = S::Capsule(cx - w * 0.28f, h * 0.30f, cx - w * 0.36f, h * 0.50f, w * 0.09f);
    const S::Sdf hand = S::Union(S::Union(palm, finger), S::Union(knuckles, thumb));
    const S::Sdf cuff = S::RoundedBox(cx, h * 0.12f, w * 0.31f, h * 0.09f, w * 0.05f);
    const _ArtColor outline = _ArtColor::Hex(0x2B3240);
    // Subtracting 3 from the distance grows the shape by 3 pixels on every side. Both outlines are
    // laid down before either fill, so no dark line is left where the palm meets the cuff.
    canvas.Fill([hand](float x, float y) { return hand(x, y) - 3.0f; }, outline);
    canvas.Fill([cuff](float x, float y) { return cuff(x, y) - 3.0f; }, outline);
    canvas.Fill(hand, [=](float x, float) {
        // Shading runs across the palm's width. The thumb sticks out to the left, where t falls to
        // about -0.25, hence the clamp below.
        const float t = (x - (cx - w * 0.3f)) / (w * 0.6f);
        return _ArtColor::Mix(_ArtColor::Hex(0xFFFFFF), _ArtColor::Hex(0xD9DEE8), t < 0 ? 0 : (t > 1 ? 1 : t));
    });
    canvas.Fill(cuff, _ArtColor::Hex(0x4DA3FF));
    canvas.Fill(S::Capsule(cx - w * 0.06f, h * 0.58f, cx - w * 0.06f, h * 0.80f, w * 0.025f), _ArtColor{1, 1, 1, 0.9f});
    return canvas;
}

_ArtCanvas _TutorialPainter::Tick(int size) {
    const float s = static_cast<float>(size), stroke = s * 0.07f;
    // Both strokes meet at (0.44, 0.68), which gives a rounded joint; at size 56 that is about
    // (25, 38).
    const S::Sdf glyph = S::Union(S::Capsule(s * 0.28f, s * 0.52f, s * 0.44f, s * 0.68f, stroke),
                                  S::Capsule(s * 0.44f, s * 0.68f, s * 0.73f, s * 0.34f, stroke));
    return Badge(size, _ArtColor::Hex(0x3CC46B), glyph);
}

_ArtCanvas _TutorialPainter::Cross(int size) {
    const float s = static_cast<float>(size), stroke = s * 0.07f;
    // The ends at 0.33 and 0.67 mirror each other about 0.5, which keeps the cross centred on the
    // disc.
    const S::Sdf glyph = S::Union(S::Capsule(s * 0.33f, s * 0.33f, s * 0.67f, s * 0.67f, stroke),
                                  S::Capsule(s * 0.67f, s * 0.33f, s * 0.33f, s * 0.67f, stroke));
    return Badge(size, _ArtColor::Hex(0xE5484D), glyph);
}

std::vector<std::pair<std::string, _ArtCanvas>> _TutorialPainter::Pictures() {
    std::vector<std::pair<std::string, _ArtCanvas>> pictures;
    pictures.emplace_back(kHandPath, Hand(88, 112));
    pictures.emplace_back(kTickPath, Tick(56));
    pictures.emplace_back(kXPath, Cross(56));
    return pictures;
}
