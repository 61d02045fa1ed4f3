/*
 * Paints the in-game controls by combining distance functions, negative inside a shape and
 * positive outside, into one glyph and filling it over a raised face. GlyphShape picks the symbol,
 * Button adds face, colour and press offset, and Pictures pairs the results with their sprite
 * paths. Sizes and paths come from the shared sprite constants, so a change there alters the art
 * as well.
 */
#include "tools/art/_HudPainter.h"

#include <algorithm>
#include <cmath>

#include "board/templates/_UiInGamePlaySprites.h"
#include "tools/art/_PopupPainter.h"

using S = _ArtShapes;
using Sprites = _UiInGamePlaySprites;

namespace {
constexpr _ArtColor kMenuFace = _ArtColor::Hex(0x6C63D9);
constexpr _ArtColor kAidFace = _ArtColor::Hex(0xF39A2E);
constexpr _ArtColor kUsedFace = _ArtColor::Hex(0x9A9A9A);
constexpr _ArtColor kGlyph{1, 1, 1, 1};
constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg = kPi / 180.0f;

// An arc of the ring about (cx, cy) from the angle `from` round to `to` (degrees, y down, clockwise).
S::Sdf Arc(float cx, float cy, float radius, float halfWidth, float from, float to) {
    const float a0 = from * kDeg, a1 = to * kDeg;
    return [=](float x, float y) {
        // atan2 returns -180 to 180 degrees, so angles below the start are raised by full turns.
        // For an arc from -60 to 220, a point at -150 becomes 210 and lies inside, while one at
        // -100 becomes 260 and lies outside. Angles are never lowered, so `from` must not be below
        // -180.
        float angle = std::atan2(y - cy, x - cx);
        while (angle < a0) angle += 2 * kPi;
        const float ring = std::fabs(std::hypot(x - cx, y - cy) - radius) - halfWidth;
        // Beyond the arc's ends the distance is forced to at least 2, so the ring there counts as
        // outside and the ends are cut straight.
        return angle <= a1 ? ring : std::max(ring, 2.0f);
    };
}

S::Sdf Gear(float c, float r) {
    // Each bar runs right through the centre and gives two teeth, so four bars at 45 degree steps
    // make eight.
    S::Sdf teeth = S::RoundedBox(c, c, r * 0.2f, r, r * 0.06f);
    for (int i = 1; i < 4; ++i)
        teeth = S::Union(teeth, S::Rotated(S::RoundedBox(c, c, r * 0.2f, r, r * 0.06f), c, c, 45.0f * i));
    // The hole must be cut last, since the bars cross the centre and would fill it again.
    return S::Subtract(S::Union(S::Circle(c, c, r * 0.72f), teeth), S::Circle(c, c, r * 0.3f));
}

S::Sdf Bag(float c, float r) {
    const S::Sdf body = S::RoundedBox(c, c + r * 0.2f, r * 0.75f, r * 0.62f, r * 0.14f);
    // The box keeps just the upper half of the ring. Its lower edge at c - 0.4r reaches slightly
    // below the body's top at c - 0.42r, so handle and body join without a gap.
    const S::Sdf handle =
        S::Intersect(S::Ring(c, c - r * 0.42f, r * 0.38f, r * 0.09f), S::RoundedBox(c, c - r * 0.7f, r, r * 0.3f, 0));
    return S::Union(body, handle);
}

// At 0 degrees the head points right. The turn is about the tip, so the tip stays at the given
// point whatever the angle, and 180 makes it point left.
S::Sdf ArrowHead(float tipX, float tipY, float size, float degrees) {
    return S::Rotated(S::Polygon({{tipX, tipY}, {tipX - size, tipY - size * 0.9f}, {tipX - size, tipY + size * 0.9f}}),
                      tipX, tipY, degrees);
}

S::Sdf GlyphShape(_HudPainter::Glyph glyph, float c, float r) {
    switch (glyph) {
        case _HudPainter::Glyph::Settings: return Gear(c, r);
        case _HudPainter::Glyph::Shop: return Bag(c, r);
        case _HudPainter::Glyph::Undo:
            // A hook bending back to the left, ending in an arrow head.
            return S::Union(Arc(c + r * 0.1f, c + r * 0.1f, r * 0.55f, r * 0.13f, -90, 90),
                            S::Union(S::Capsule(c - r * 0.35f, c - r * 0.45f, c + r * 0.1f, c - r * 0.45f, r * 0.13f),
                                     ArrowHead(c - r * 0.75f, c - r * 0.45f, r * 0.4f, 180)));
        case _HudPainter::Glyph::AddTube:
            // The inner box is smaller by 0.14r on every side, which leaves an outline of that
            // thickness. The two capsules cross at (c + 0.45r, c - 0.2r) to form a plus.
            return S::Union(S::Subtract(S::RoundedBox(c - r * 0.25f, c + r * 0.05f, r * 0.3f, r * 0.75f, r * 0.3f),
                                        S::RoundedBox(c - r * 0.25f, c + r * 0.05f, r * 0.16f, r * 0.61f, r * 0.16f)),
                            S::Union(S::Capsule(c + r * 0.45f, c - r * 0.5f, c + r * 0.45f, c + r * 0.1f, r * 0.11f),
                                     S::Capsule(c + r * 0.15f, c - r * 0.2f, c + r * 0.75f, c - r * 0.2f, r * 0.11f)));
        case _HudPainter::Glyph::Replay:
            // The arc runs clockwise through the bottom and leaves an 80 degree gap across the
            // top, where the arrow head sits by the arc's start.
            return S::Union(Arc(c, c, r * 0.6f, r * 0.13f, -60, 220),
                            ArrowHead(c + r * 0.62f, c - r * 0.62f, r * 0.42f, -30));
        case _HudPainter::Glyph::Skip:
            // The second triangle starts 0.05r before the first one's tip, so the two merge into
            // one shape.
            return S::Union(S::Polygon({{c - r * 0.75f, c - r * 0.6f}, {c - r * 0.05f, c}, {c - r * 0.75f, c + r * 0.6f}}),
                            S::Union(S::Polygon({{c - r * 0.1f, c - r * 0.6f}, {c + r * 0.55f, c}, {c - r * 0.1f, c + r * 0.6f}}),
                                     S::RoundedBox(c + r * 0.68f, c, r * 0.1f, r * 0.6f, r * 0.04f)));
    }
    // Reached when the value matches no case; a circle of radius 0 has no area.
    return S::Circle(c, c, 0);
}
}  // namespace

_ArtCanvas _HudPainter::Button(Glyph glyph, bool pressed, bool used) {
    _ArtCanvas canvas(Sprites::kButtonSize, Sprites::kButtonSize);
    const float c = Sprites::kButtonSize * 0.5f, r = c - 2;
    const bool menu = glyph == Glyph::Settings || glyph == Glyph::Shop;
    // The used colour wins over the glyph's group colour. The face is painted first so that the
    // symbol lies on it.
    _PopupPainter::RaisedFace(canvas, c, c, r, r, r * 0.42f, used ? kUsedFace : menu ? kMenuFace : kAidFace, pressed);
    const float shift = pressed ? 3 : -4;
    const S::Sdf shape = GlyphShape(glyph, c, r * 0.5f);
    // Sampling at y - shift moves the symbol down by shift, so it sits 7 pixels lower when pressed
    // than when raised.
    canvas.Fill([shape, shift](float x, float y) { return shape(x, y - shift); }, used ? kGlyph.WithAlpha(0.7f) : kGlyph);
    return canvas;
}

_ArtCanvas _HudPainter::VideoIcon() {
    _ArtCanvas canvas(Sprites::kVideoIconWidth, Sprites::kVideoIconHeight);
    const float cx = Sprites::kVideoIconWidth * 0.5f, cy = Sprites::kVideoIconHeight * 0.5f;
    canvas.Fill(S::RoundedBox(cx, cy, cx - 2, cy - 2, 14), _ArtColor::Hex(0x8E1F1F));
    // The red face is smaller and one pixel higher, so the dark plate shows as a rim 2 pixels deep
    // at the top, 3 at the sides and 4 at the bottom.
    canvas.Fill(S::RoundedBox(cx, cy - 1, cx - 5, cy - 5, 11), _ArtColor::Hex(0xE53935));
    canvas.Fill(S::Polygon({{cx - 10, cy - 14}, {cx + 15, cy}, {cx - 10, cy + 14}}), kGlyph);
    return canvas;
}

_ArtCanvas _HudPainter::Badge() {
    _ArtCanvas canvas(Sprites::kBadgeSize, Sprites::kBadgeSize);
    const float c = Sprites::kBadgeSize * 0.5f;
    canvas.Fill(S::Circle(c, c, c - 1), kGlyph);
    // The radii differ by 5, which leaves a white rim of that width.
    canvas.Fill(S::Circle(c, c, c - 6), _ArtColor::Hex(0xE53935));
    return canvas;
}

_ArtCanvas _HudPainter::CoinCounter() {
    _ArtCanvas canvas(Sprites::kCoinCounterWidth, Sprites::kCoinCounterHeight);
    const float cx = Sprites::kCoinCounterWidth * 0.5f, cy = Sprites::kCoinCounterHeight * 0.5f;
    // A corner radius equal to half the height makes the ends full half circles.
    canvas.Fill(S::RoundedBox(cx, cy, cx - 2, cy - 2, cy - 2), _ArtColor{0, 0, 0, 0.45f});
    canvas.Fill(S::RoundedBox(cx, cy, cx - 6, cy - 6, cy - 6), _ArtColor{1, 1, 1, 0.12f});
    return canvas;
}

std::vector<_ArtGenerator::Picture> _HudPainter::Pictures() {
    struct Named {
        Glyph glyph;
        const char* normal;
        const char* pressed;
    };
    std::vector<_ArtGenerator::Picture> pictures;
    for (const Named& b : {Named{Glyph::Settings, Sprites::kSettings, Sprites::kSettingsPressed},
                           Named{Glyph::Shop, Sprites::kShop, Sprites::kShopPressed},
                           Named{Glyph::Undo, Sprites::kUndo, Sprites::kUndoPressed},
                           Named{Glyph::AddTube, Sprites::kAddTube, Sprites::kAddTubePressed},
                           Named{Glyph::Replay, Sprites::kReplay, Sprites::kReplayPressed},
                           Named{Glyph::Skip, Sprites::kSkip, Sprites::kSkipPressed}}) {
        pictures.push_back({b.normal, Button(b.glyph, false).ToImage()});
        pictures.push_back({b.pressed, Button(b.glyph, true).ToImage()});
    }
    // Add tube is the one button with a used picture, so it stays outside the loop, which relies
    // on `used` defaulting to false.
    pictures.push_back({Sprites::kAddTubeUsed, Button(Glyph::AddTube, false, true).ToImage()});
    pictures.push_back({Sprites::kVideoIcon, VideoIcon().ToImage()});
    pictures.push_back({Sprites::kBadge, Badge().ToImage()});
    pictures.push_back({Sprites::kCoinCounter, CoinCounter().ToImage()});
    return pictures;
}
