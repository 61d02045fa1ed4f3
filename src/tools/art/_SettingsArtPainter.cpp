/*
 * Paints each picture from shapes measured as fractions of its canvas, so an icon keeps its
 * proportions when its size constant changes; rims and margins are mostly fixed pixels. Two-state
 * pictures take a flag that picks colours, details and, for the sound and vibration icons, also
 * the canvas size. RoundButton supplies the switch plates and the disabled submit button, and
 * Slash marks an icon as off. Pictures() calls every painter and ties each image to its path in
 * _SettingsPopupSprites.
 */
#include "tools/art/_SettingsArtPainter.h"

#include <algorithm>
#include <cmath>

#include "popups/templates/_PopupSprites.h"
#include "popups/templates/_SettingsPopupSprites.h"
#include "tools/art/_EffectPainter.h"

using S = _ArtShapes;
using P = _SettingsPopupSprites;

namespace {
const _ArtColor kInk = _ArtColor::Hex(0xFFFFFF);
const _ArtColor kOffInk = _ArtColor::Hex(0xE6E1F0);

_ArtCanvas RoundButton(int w, int h, _ArtColor color) {
    _ArtCanvas canvas(w, h);
    const float hw = w / 2.0f, hh = h / 2.0f, r = std::min(hw, hh) * 0.45f;
    canvas.Fill(S::RoundedBox(hw, hh, hw - 1, hh - 1, r), color.Darker(0.35f));
    // The face is 6 pixels clear of the canvas top but 14 clear of the bottom, so the darker base
    // shows as a thick lower lip. The corner r - 6 stays positive only while the shorter side is
    // above about 27 pixels.
    canvas.Fill(S::RoundedBox(hw, hh - 4, hw - 7, hh - 10, r - 6), [=](float, float y) {
        return _ArtColor::Mix(color.Lighter(0.25f), color, y / static_cast<float>(h));
    });
    return canvas;
}

// A slash across an icon: the switch is off.
void Slash(_ArtCanvas& canvas, _ArtColor color) {
    // Both axes are scaled by the width, so the slash runs corner to corner only on a square
    // canvas.
    const float s = static_cast<float>(canvas.width());
    canvas.Fill(S::Capsule(0.18f * s, 0.18f * s, 0.82f * s, 0.82f * s, 0.06f * s), color);
}
}  // namespace

_ArtCanvas _SettingsArtPainter::Switch(bool on) {
    return RoundButton(P::kSwitchWidth, P::kSwitchHeight, on ? _ArtColor::Hex(0x3FBF6F) : _ArtColor::Hex(0x8A8398));
}

_ArtCanvas _SettingsArtPainter::SoundIcon(bool on) {
    const int size = on ? P::kIconOnSize : P::kIconOffSize;
    _ArtCanvas canvas(size, size);
    const float s = static_cast<float>(size);
    const _ArtColor ink = on ? kInk : kOffInk;
    // A speaker: the box and its cone.
    canvas.Fill(S::Polygon({{0.12f * s, 0.38f * s}, {0.3f * s, 0.38f * s}, {0.52f * s, 0.18f * s},
                            {0.52f * s, 0.82f * s}, {0.3f * s, 0.62f * s}, {0.12f * s, 0.62f * s}}),
                ink);
    if (on) {
        // Each sound wave is a full ring cut down to the part right of 0.6 s. The cone ends at
        // 0.52 s, which leaves a gap before the first arc.
        for (float r : {0.2f, 0.32f})
            canvas.Fill(S::Intersect(S::Ring(0.52f * s, 0.5f * s, r * s, 0.035f * s),
                                     S::Polygon({{0.6f * s, 0}, {s, 0}, {s, s}, {0.6f * s, s}})),
                        ink);
    } else {
        Slash(canvas, ink);
    }
    return canvas;
}

_ArtCanvas _SettingsArtPainter::VibrateIcon(bool on) {
    const int size = on ? P::kIconOnSize : P::kIconOffSize;
    _ArtCanvas canvas(size, size);
    const float s = static_cast<float>(size);
    const _ArtColor ink = on ? kInk : kOffInk;
    // A phone between two pairs of shake marks.
    canvas.Fill(S::Subtract(S::RoundedBox(0.5f * s, 0.5f * s, 0.17f * s, 0.3f * s, 0.05f * s),
                            S::RoundedBox(0.5f * s, 0.47f * s, 0.12f * s, 0.2f * s, 0.02f * s)),
                ink);
    canvas.Fill(S::Circle(0.5f * s, 0.73f * s, 0.025f * s), ink);
    for (float side : {-1.0f, 1.0f})
        for (float d : {0.26f, 0.36f})
            canvas.Fill(S::Capsule(0.5f * s + side * d * s, 0.38f * s, 0.5f * s + side * d * s, 0.62f * s, 0.025f * s),
                        ink);
    // The slash goes on last so that it also crosses the cut-out screen and the gaps between the
    // marks.
    if (!on) Slash(canvas, ink);
    return canvas;
}

_ArtCanvas _SettingsArtPainter::Star(bool full) {
    _ArtCanvas canvas(P::kStarSize, P::kStarSize);
    const float c = P::kStarSize / 2.0f, r = c - 4;
    const auto star = S::Star(c, c + 0.04f * r, r, 0.45f * r, 5);
    canvas.Fill(star, full ? _ArtColor::Hex(0xC98A12) : _ArtColor::Hex(0xB8B0C6));
    // The inner star shares the centre, and its radii are both about 0.82 of the outer ones (0.82
    // * 0.45 is about 0.37), so the rim follows every point evenly.
    const auto inner = S::Star(c, c + 0.04f * r, 0.82f * r, 0.37f * r, 5);
    if (full)
        canvas.Fill(inner, [=](float, float y) {
            return _ArtColor::Mix(_ArtColor::Hex(0xFFE58A), _ArtColor::Hex(0xF6B93B), y / (2 * c));
        });
    else
        canvas.Fill(inner, _ArtColor::Hex(0xEDE9F3));
    return canvas;
}

_ArtCanvas _SettingsArtPainter::SubmitOff() {
    // It has the size of the popups' wide button, so it can take that button's place without a
    // layout change.
    return RoundButton(_PopupSprites::kButtonWidth, _PopupSprites::kButtonHeight, _ArtColor::Hex(0x9E98A8));
}

_ArtCanvas _SettingsArtPainter::NoConnection() {
    _ArtCanvas canvas(P::kNoConnectionSize, P::kNoConnectionSize);
    const float s = static_cast<float>(P::kNoConnectionSize), cx = 0.5f * s, cy = 0.72f * s;
    const _ArtColor ink = _ArtColor::Hex(0x5B4A8B);
    // This triangle opens upward from the dot to both top corners; intersecting it with the rings
    // leaves only the arcs above the dot.
    const auto upper = S::Polygon({{cx, cy}, {0, 0}, {s, 0}});
    for (float r : {0.2f, 0.36f, 0.52f}) canvas.Fill(S::Intersect(S::Ring(cx, cy, r * s, 0.045f * s), upper), ink);
    canvas.Fill(S::Circle(cx, cy, 0.06f * s), ink);
    canvas.Fill(S::Capsule(0.2f * s, 0.2f * s, 0.8f * s, 0.8f * s, 0.045f * s), _ArtColor::Hex(0xE8505B));
    return canvas;
}

_ArtCanvas _SettingsArtPainter::Halo() {
    _ArtCanvas canvas(P::kHaloSize, P::kHaloSize);
    const float c = P::kHaloSize / 2.0f;
    canvas.FillAll([=](float x, float y) {
        const float dx = x - c, dy = y - c, d = std::hypot(dx, dy) / c;
        const float rays = 0.5f + 0.5f * std::cos(12 * std::atan2(dy, dx));
        // In the corners d reaches about 1.41. Without the clamp, squaring 1 - d would turn it
        // positive again and the corners would glow. Halfway out, at d = 0.5, alpha is 0.25 * 0.8
        // = 0.2 on a ray and 0.0625 between rays.
        const float fade = std::clamp(1 - d, 0.0f, 1.0f);
        return _ArtColor{1, 0.93f, 0.6f, fade * fade * (0.25f + 0.55f * rays)};
    });
    return canvas;
}

_ArtCanvas _SettingsArtPainter::CoinPack() {
    _ArtCanvas canvas(P::kCoinPackSize, P::kCoinPackSize);
    const int coin = P::kCoinPackSize * 2 / 5;
    const _ArtCanvas one = _EffectPainter::Coin(coin);
    // Rows of three, two and one, drawn from the bottom up so that higher coins cover lower ones.
    // These are plain pixels while the coin scales with kCoinPackSize, so a new size needs new
    // places.
    const int places[][2] = {{20, 150}, {120, 150}, {70, 150}, {45, 100}, {95, 100}, {70, 50}};
    for (const auto& place : places) canvas.Draw(one, place[0], place[1] - 30 + coin / 4);
    return canvas;
}

std::vector<_ArtGenerator::Picture> _SettingsArtPainter::Pictures() {
    return {{P::kSwitchOff, Switch(false).ToImage()},      {P::kSwitchOn, Switch(true).ToImage()},
            {P::kSoundOff, SoundIcon(false).ToImage()},    {P::kSoundOn, SoundIcon(true).ToImage()},
            {P::kVibrateOff, VibrateIcon(false).ToImage()}, {P::kVibrateOn, VibrateIcon(true).ToImage()},
            {P::kStarEmpty, Star(false).ToImage()},        {P::kStarFull, Star(true).ToImage()},
            {P::kSubmitOff, SubmitOff().ToImage()},        {P::kNoConnection, NoConnection().ToImage()},
            {P::kHalo, Halo().ToImage()},                  {P::kCoinPack, CoinPack().ToImage()}};
}
