/*
 * Paints the level-complete popup's parts from a few reusable shapes. Pictures is the list of
 * paths, sizes and colours: Plate serves the coin banner, both bar parts and both buttons, while
 * the halo, ribbon, video icon and coin heap have their own methods. The heap is made by stamping
 * the effect painter's coin repeatedly.
 */
#include "tools/art/_PopupCompletePainter.h"

#include <algorithm>
#include <cmath>

#include "tools/art/_EffectPainter.h"

using S = _ArtShapes;

namespace {
constexpr float kPi = 3.14159265358979f;
}  // namespace

std::vector<std::pair<std::string, _ArtCanvas>> _PopupCompletePainter::Pictures() {
    // The bar's frame and fill share size and radius, so their outlines coincide when one is laid
    // over the other.
    return {
        {kHaloPath, Halo(512)},
        {kBannerTopPath, Banner(720, 150, _ArtColor::Hex(0x7B4FD6))},
        {kBannerCoinPath, Plate(420, 100, _ArtColor::Hex(0x2E2A5C, 0.85f), 50)},
        {kBarFramePath, Plate(560, 56, _ArtColor::Hex(0x1E1B3F), 28)},
        {kBarFillPath, Plate(560, 56, _ArtColor::Hex(0x52D273), 28)},
        {kButtonNextPath, Plate(340, 120, _ArtColor::Hex(0x3CB95A), 40)},
        {kButtonGiftPath, Plate(340, 120, _ArtColor::Hex(0xF29A2E), 40)},
        {kIconVideoPath, IconVideo(72)},
        {kCoinPackPath, CoinPack(200, 160)},
    };
}

// Soft rays round a glow, white so the popup can tint it.
_ArtCanvas _PopupCompletePainter::Halo(int size) {
    _ArtCanvas canvas(size, size);
    const float c = size * 0.5f;
    for (int ray = 0; ray < 12; ++ray) {
        // Rays start every 30 degrees and are about 12.9 degrees wide, which leaves gaps of about
        // 17.1 degrees.
        const float a0 = ray * kPi / 6, a1 = a0 + kPi / 14;
        canvas.Fill(S::Polygon({{c, c}, {c + c * std::cos(a0), c + c * std::sin(a0)}, {c + c * std::cos(a1), c + c * std::sin(a1)}}),
                    [=](float x, float y) {
                        // The outer corners lie at distance c, so t stays within 0 to 1 and the
                        // ray fades out completely at its tips.
                        const float t = std::hypot(x - c, y - c) / c;
                        return _ArtColor{1, 1, 1, 0.45f * (1 - t)};
                    });
    }
    canvas.Fill(S::Circle(c, c, 0.4f * c), [=](float x, float y) {
        const float t = std::hypot(x - c, y - c) / (0.4f * c);
        return _ArtColor{1, 1, 1, 0.6f * (1 - t * t)};
    });
    return canvas;
}

// A ribbon: a plate with folded tails.
_ArtCanvas _PopupCompletePainter::Banner(int width, int height, _ArtColor color) {
    _ArtCanvas canvas(width, height);
    const float w = float(width), h = float(height), tail = h * 0.5f;
    for (float side : {0.0f, 1.0f}) {
        const float x0 = side == 0 ? 0 : w, x1 = side == 0 ? tail : w - tail;
        // The fifth point falls between the two outer corners in drawing order and cuts a notch
        // into the tail's outer edge. Both passes use the same points, mirrored left to right.
        canvas.Fill(S::Polygon({{x0, h * 0.25f}, {x1, h * 0.25f}, {x1, h}, {x0, h}, {(x0 + x1) / 2, h * 0.62f}}),
                    color.Darker(0.3f));
    }
    // Painted after the tails to cover their inner ends. On the 720 by 150 banner the tails reach
    // 75 pixels inward and the plate starts at 45, so they overlap by 30.
    canvas.Fill(S::RoundedBox(w / 2, h * 0.45f, w / 2 - tail * 0.6f, h * 0.38f, 14), [=](float, float y) {
        return _ArtColor::Mix(color.Lighter(0.2f), color.Darker(0.1f), y / h);
    });
    canvas.Fill(S::RoundedBox(w / 2, h * 0.24f, w / 2 - tail * 0.8f, h * 0.05f, 6), _ArtColor{1, 1, 1, 0.25f});
    return canvas;
}

_ArtCanvas _PopupCompletePainter::Plate(int width, int height, _ArtColor color, float radius) {
    _ArtCanvas canvas(width, height);
    const float w = float(width), h = float(height);
    canvas.Fill(S::RoundedBox(w / 2, h / 2, w / 2 - 1, h / 2 - 1, radius), color.Darker(0.25f));
    // The face sits higher than the plate under it, leaving a rim of 2 pixels above, 3 at the
    // sides and 8 below. The radius shrinks with the inset and is held at 1 or more.
    canvas.Fill(S::RoundedBox(w / 2, h / 2 - 3, w / 2 - 4, h / 2 - 6, std::max(radius - 3, 1.0f)), [=](float, float y) {
        return _ArtColor::Mix(color.Lighter(0.18f), color, y / h);
    });
    return canvas;
}

_ArtCanvas _PopupCompletePainter::IconVideo(int size) {
    _ArtCanvas canvas(size, size);
    const float s = float(size);
    canvas.Fill(S::RoundedBox(s / 2, s / 2, s / 2 - 2, s * 0.36f, 10), _ArtColor{1, 1, 1, 1});
    // The triangle has the gift button's base colour, so on that button it looks cut out of the
    // white box.
    canvas.Fill(S::Polygon({{s * 0.4f, s * 0.32f}, {s * 0.68f, s * 0.5f}, {s * 0.4f, s * 0.68f}}), _ArtColor::Hex(0xF29A2E));
    return canvas;
}

// A heap of coins.
_ArtCanvas _PopupCompletePainter::CoinPack(int width, int height) {
    _ArtCanvas canvas(width, height);
    const _ArtCanvas coin = _EffectPainter::Coin(72);
    // Positions are fixed pixels for 72 pixel coins and do not scale: the furthest edges are 118 +
    // 72 = 190 and 88 + 72 = 160, which suits the 200 by 160 canvas. The lowest row comes first so
    // that higher coins overlap it.
    const int places[][2] = {{10, 84}, {64, 88}, {118, 84}, {36, 46}, {92, 46}, {64, 8}};
    for (const auto& place : places) canvas.Draw(coin, place[0], place[1]);
    return canvas;
}
