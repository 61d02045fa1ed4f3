/*
 * Paints the shop's pictures at sizes fixed in All(), which returns each canvas with its path.
 * Most plates, tabs, buttons and cell frames are one call to the local Panel with other colours,
 * and Rim repeats its border geometry without the inside. Frame turns a face number into a Panel
 * look, and Tick starts from the plain disc of Circle. The icons and the lock are layered shapes
 * in which the order of fills decides what stays visible.
 */
#include "tools/art/_ShopPainter.h"

#include <algorithm>
#include <cmath>

using S = _ArtShapes;

namespace {
const _ArtColor kGold = _ArtColor::Hex(0xF6C343);
const _ArtColor kInk = _ArtColor::Hex(0x24304A);
const _ArtColor kWhite{1, 1, 1, 1};

// A rounded panel filled top to bottom from one colour to another, with a darker rim.
_ArtCanvas Panel(int width, int height, float radius, _ArtColor top, _ArtColor bottom, _ArtColor rim, float rimWidth) {
    _ArtCanvas canvas(width, height);
    const float cx = width * 0.5f, cy = height * 0.5f;
    // The corner radius shrinks by the rim width so that the rim stays equally thick around the
    // corners; the floor of 1 covers a rim as wide as the radius.
    const S::Sdf inside = S::RoundedBox(cx, cy, cx - 1 - rimWidth, cy - 1 - rimWidth, std::max(1.0f, radius - rimWidth));
    // The rim only around the inside, so a see-through inside stays see-through.
    canvas.Fill(S::Subtract(S::RoundedBox(cx, cy, cx - 1, cy - 1, radius), inside), rim);
    // The gradient is measured over the whole canvas, not just the inside. At height 300 with a
    // rim of 10 the inside starts at y = 11, already about 4% of the way to the bottom colour.
    canvas.Fill(inside, [=](float, float y) { return _ArtColor::Mix(top, bottom, y / height); });
    return canvas;
}

// Only the rim of a rounded panel: a frame around a picture that shows through it.
_ArtCanvas Rim(int width, int height, float radius, _ArtColor rim, float rimWidth) {
    _ArtCanvas canvas(width, height);
    const float cx = width * 0.5f, cy = height * 0.5f;
    canvas.Fill(S::Subtract(S::RoundedBox(cx, cy, cx - 1, cy - 1, radius),
                            S::RoundedBox(cx, cy, cx - 1 - rimWidth, cy - 1 - rimWidth, std::max(1.0f, radius - rimWidth))),
                rim);
    return canvas;
}

_ArtCanvas Circle(int size, _ArtColor color) {
    _ArtCanvas canvas(size, size);
    canvas.Fill(S::Circle(size * 0.5f, size * 0.5f, size * 0.5f - 1), color);
    return canvas;
}

_ArtCanvas VideoIcon(int size) {
    _ArtCanvas canvas(size, size);
    const float c = size * 0.5f;
    canvas.Fill(S::RoundedBox(c, c, c - 4, c * 0.7f, size * 0.14f), kWhite);
    // The triangle reaches 0.12 of the size to the left but 0.2 to the right, which puts its
    // centre of mass near the middle. At size 96 it spans x 36.5 to 67.2 and balances at about
    // 46.7, close to c = 48.
    canvas.Fill(S::Polygon({{c - size * 0.12f, c - size * 0.18f}, {c - size * 0.12f, c + size * 0.18f}, {c + size * 0.2f, c}}),
                _ArtColor::Hex(0x2E9E4F));
    return canvas;
}

_ArtCanvas GiftIcon(int size) {
    _ArtCanvas canvas(size, size);
    const float c = size * 0.5f;
    const _ArtColor box = _ArtColor::Hex(0xD9415F), ribbon = kGold;
    canvas.Fill(S::RoundedBox(c, c + size * 0.12f, size * 0.36f, size * 0.3f, 6), box);
    canvas.Fill(S::RoundedBox(c, c - size * 0.2f, size * 0.42f, size * 0.1f, 5), box.Lighter(0.15f));
    // The ribbon goes over box and lid and rises above the lid, so that the two bow loops, centred
    // 0.36 of the size above the middle, join onto it.
    canvas.Fill(S::RoundedBox(c, c + size * 0.02f, size * 0.07f, size * 0.42f, 2), ribbon);
    canvas.Fill(S::Union(S::Ellipse(c - size * 0.14f, c - size * 0.36f, size * 0.13f, size * 0.08f),
                         S::Ellipse(c + size * 0.14f, c - size * 0.36f, size * 0.13f, size * 0.08f)),
                ribbon);
    return canvas;
}

_ArtCanvas Halo(int size) {
    _ArtCanvas canvas(size, size);
    const float c = size * 0.5f;
    canvas.FillAll([=](float x, float y) {
        const float dx = x - c, dy = y - c, r = std::hypot(dx, dy) / c;
        if (r >= 1) return _ArtColor{1, 1, 1, 0};
        // The cosine makes 12 whole waves per turn, one ray every 30 degrees. A whole number is
        // needed: with a fraction the rays would break where atan2 jumps from pi to -pi.
        const float rays = 0.5f + 0.5f * std::cos(12 * std::atan2(dy, dx));
        return _ArtColor{1, 0.93f, 0.6f, (1 - r) * (0.25f + 0.55f * rays)};
    });
    return canvas;
}
}  // namespace

_ArtCanvas _ShopPainter::Frame(int width, int height, int face) {
    switch (face) {
        case 0: return Panel(width, height, 28, _ArtColor::Hex(0xFFF4D6), _ArtColor::Hex(0xFFE2A0), kGold.Darker(0.1f), 10);
        case 1: return Panel(width, height, 28, _ArtColor::Hex(0xF2F5FB), _ArtColor::Hex(0xD9E1EF), _ArtColor::Hex(0x8FA6C9), 5);
        // Every number other than 0 and 1 falls through to the locked look.
        default: break;
    }
    // Drawn over the picture: a grey veil through which the locked theme still shows.
    return Panel(width, height, 28, _ArtColor::Hex(0x4A5568, 0.6f), _ArtColor::Hex(0x2D3748, 0.68f), _ArtColor::Hex(0x2D3748), 5);
}

_ArtCanvas _ShopPainter::Tick(int size) {
    _ArtCanvas canvas = Circle(size, _ArtColor::Hex(0x3BB54A));
    const float s = static_cast<float>(size);
    canvas.Fill(S::Ring(s / 2, s / 2, s / 2 - 3, 2), kWhite);
    // The two strokes share the point (0.44, 0.68), so their round ends merge into a clean corner.
    // At size 72 the tick runs from about (20, 37) through (32, 49) to (53, 24).
    canvas.Fill(S::Union(S::Capsule(0.28f * s, 0.52f * s, 0.44f * s, 0.68f * s, 0.07f * s),
                         S::Capsule(0.44f * s, 0.68f * s, 0.74f * s, 0.34f * s, 0.07f * s)),
                kWhite);
    return canvas;
}

_ArtCanvas _ShopPainter::Lock(int width, int height) {
    _ArtCanvas canvas(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const _ArtColor metal = _ArtColor::Hex(0xE9EDF3), shade = _ArtColor::Hex(0x9AA5B5);
    // The box removes the ring below 0.42 h, leaving the shackle's arch. The body is drawn
    // afterwards from 0.36 h down and hides the cut ends, so it must not start lower than the cut.
    canvas.Fill(S::Subtract(S::Ring(w / 2, 0.36f * h, 0.28f * w, 0.07f * w), S::RoundedBox(w / 2, 0.62f * h, w, 0.2f * h, 0)),
                shade);
    canvas.Fill(S::RoundedBox(w / 2, 0.66f * h, 0.46f * w, 0.3f * h, 0.1f * w), [=](float, float y) {
        // The body spans 0.36 h to 0.96 h, so this runs from exactly 0 at its top to 1 at its
        // bottom.
        return _ArtColor::Mix(metal, shade, (y - 0.36f * h) / (0.6f * h));
    });
    canvas.Fill(S::Union(S::Circle(w / 2, 0.62f * h, 0.08f * w), S::Capsule(w / 2, 0.62f * h, w / 2, 0.78f * h, 0.035f * w)), kInk);
    return canvas;
}

std::vector<_ShopPainter::Named> _ShopPainter::All() {
    std::vector<Named> all;
    // The position in this list is the face number given to Frame, so the order must match its
    // cases.
    const char* faces[] = {"Active", "Available", "Lock"};
    for (int face = 0; face < 3; ++face) {
        all.push_back({std::string("Art/Shop/Frame") + faces[face] + ".png", Frame(300, 300, face)});
        all.push_back({std::string("Art/Shop/FrameTall") + faces[face] + ".png", Frame(300, 450, face)});
    }
    // Frames of the background cells, around the whole picture.
    all.push_back({"Art/Shop/FrameRimActive.png", Rim(260, 450, 24, kGold.Darker(0.1f), 10)});
    all.push_back({"Art/Shop/FrameRimAvailable.png", Rim(260, 450, 24, _ArtColor::Hex(0xD9E1EF), 5)});
    all.push_back({"Art/Shop/Tick.png", Tick(72)});
    all.push_back({"Art/Shop/Lock.png", Lock(96, 112)});
    all.push_back({"Art/Shop/Panel.png", Panel(360, 640, 36, _ArtColor::Hex(0x34406A), _ArtColor::Hex(0x1E2540), kInk, 6)});
    all.push_back({"Art/Shop/TabOn.png", Panel(300, 110, 40, _ArtColor::Hex(0xFFB04D), _ArtColor::Hex(0xF07A2A), _ArtColor::Hex(0xB5521A), 5)});
    all.push_back({"Art/Shop/TabOff.png", Panel(300, 110, 40, _ArtColor::Hex(0x56668C), _ArtColor::Hex(0x3E4B6B), _ArtColor::Hex(0x27314A), 5)});
    all.push_back({"Art/Shop/PageOn.png", Circle(32, _ArtColor::Hex(0xFFB04D))});
    all.push_back({"Art/Shop/PageOff.png", Circle(32, _ArtColor::Hex(0x8893AD, 0.8f))});
    // The bar's buttons, each with its pressed look (darker).
    const struct {
        const char* name;
        uint32_t top, bottom, rim;
    } buttons[] = {{"ButtonRandom", 0xB47CFF, 0x7B45D6, 0x4F2A96}, {"ButtonVideo", 0x5FD67A, 0x2E9E4F, 0x1D6B34}};
    for (const auto& b : buttons) {
        // The pressed look darkens all three colours by the same amount and keeps size and radius,
        // so swapping the pictures does not move the button's edge.
        const _ArtColor top = _ArtColor::Hex(b.top), bottom = _ArtColor::Hex(b.bottom), rim = _ArtColor::Hex(b.rim);
        all.push_back({std::string("Art/Shop/") + b.name + ".png", Panel(440, 150, 48, top, bottom, rim, 6)});
        all.push_back({std::string("Art/Shop/") + b.name + "Pressed.png",
                       Panel(440, 150, 48, top.Darker(0.2f), bottom.Darker(0.2f), rim.Darker(0.2f), 6)});
    }
    all.push_back({"Art/Shop/CoinBar.png", Panel(320, 96, 48, _ArtColor::Hex(0x1B2238, 0.85f), _ArtColor::Hex(0x10151F, 0.85f), kGold, 4)});
    all.push_back({"Art/Shop/IconGift.png", GiftIcon(96)});
    all.push_back({"Art/Shop/IconVideo.png", VideoIcon(96)});
    all.push_back({"Art/Shop/Halo.png", Halo(512)});
    return all;
}
