/*
 * Draws the popup pieces as stacked fills of rounded shapes, back to front, so a later fill covers
 * an earlier one. Pictures() paints each piece in each of its looks and pairs the finished image
 * with its sprite path. The wide button and the close button share RaisedFace, which gets the
 * normal and the pressed look from one set of formulas. Canvas sizes come from _PopupSprites,
 * while margins, rims and shadows are fixed pixels.
 */
#include "tools/art/_PopupPainter.h"

#include <algorithm>

#include "popups/templates/_PopupSprites.h"
#include "tools/art/_EffectPainter.h"

using S = _ArtShapes;

namespace {
constexpr _ArtColor kPanelFace = _ArtColor::Hex(0xFFF8EC);
constexpr _ArtColor kPanelEdge = _ArtColor::Hex(0x7A4E2D);
constexpr _ArtColor kButtonFace = _ArtColor::Hex(0x4CC26B);
constexpr _ArtColor kCloseFace = _ArtColor::Hex(0xE5534B);
}  // namespace

void _PopupPainter::RaisedFace(_ArtCanvas& canvas, float cx, float cy, float hw, float hh, float radius, _ArtColor face,
                               bool pressed) {
    const float drop = pressed ? 2 : 10;
    const float sink = pressed ? 8 : 0;
    canvas.Fill(S::RoundedBox(cx, cy + drop * 0.5f, hw, hh - drop * 0.5f, radius), face.Darker(0.45f));
    // The face keeps its height in both looks and only moves down. With cy = 50 and hh = 50 it
    // runs from 0 to 90 normally and from 8 to 98 pressed, because drop + sink is 10 either way;
    // change one and the other must follow.
    const float top = cy - hh + sink, bottom = cy + hh - drop;
    const float mid = (top + bottom) * 0.5f, half = (bottom - top) * 0.5f;
    const _ArtColor lit = pressed ? face.Darker(0.18f) : face;
    canvas.Fill(S::RoundedBox(cx, mid, hw - 3, half - 3, radius - 3), [=](float, float y) {
        return _ArtColor::Mix(lit.Lighter(0.25f), lit.Darker(0.08f), (y - top) / (bottom - top));
    });
    canvas.Fill(S::RoundedBox(cx, top + half * 0.42f, hw - radius * 0.6f, half * 0.22f, half * 0.22f),
                _ArtColor{1, 1, 1, pressed ? 0.12f : 0.28f});
}

_ArtCanvas _PopupPainter::Panel() {
    _ArtCanvas canvas(_PopupSprites::kPanelWidth, _PopupSprites::kPanelHeight);
    const float cx = _PopupSprites::kPanelWidth * 0.5f, cy = _PopupSprites::kPanelHeight * 0.5f, radius = 56;
    // The shadow ends 4 pixels above the canvas bottom and the edge drawn next ends 12 above it,
    // so 8 pixels of shadow stay visible underneath.
    canvas.Fill(S::RoundedBox(cx, cy + 6, cx - 4, cy - 10, radius), _ArtColor{0, 0, 0, 0.25f});
    canvas.Fill(S::RoundedBox(cx, cy - 2, cx - 8, cy - 10, radius), kPanelEdge);
    canvas.Fill(S::RoundedBox(cx, cy - 2, cx - 22, cy - 24, radius - 14), [=](float, float y) {
        return _ArtColor::Mix(kPanelFace, kPanelFace.Darker(0.06f), y / _PopupSprites::kPanelHeight);
    });
    // A band at the top where the title stands.
    canvas.Fill(S::Intersect(S::RoundedBox(cx, cy - 2, cx - 22, cy - 24, radius - 14),
                             S::RoundedBox(cx, 22 + 70, cx, 70, 0)),
                kPanelEdge.Lighter(0.25f));
    return canvas;
}

_ArtCanvas _PopupPainter::Button(bool pressed) {
    _ArtCanvas canvas(_PopupSprites::kButtonWidth, _PopupSprites::kButtonHeight);
    const float cx = _PopupSprites::kButtonWidth * 0.5f, cy = _PopupSprites::kButtonHeight * 0.5f;
    RaisedFace(canvas, cx, cy, cx - 2, cy - 2, cy - 2, kButtonFace, pressed);
    return canvas;
}

_ArtCanvas _PopupPainter::Close(bool pressed) {
    _ArtCanvas canvas(_PopupSprites::kCloseSize, _PopupSprites::kCloseSize);
    const float c = _PopupSprites::kCloseSize * 0.5f, r = c - 2;
    RaisedFace(canvas, c, c, r, r, r, kCloseFace, pressed);
    // The cross rides with the face, whose middle lies 5 pixels above c normally and 3 below it
    // when pressed.
    const float y = c + (pressed ? 3 : -4), arm = r * 0.36f, width = r * 0.11f;
    const S::Sdf cross = S::Union(S::Capsule(c - arm, y - arm, c + arm, y + arm, width),
                                  S::Capsule(c - arm, y + arm, c + arm, y - arm, width));
    canvas.Fill(cross, _ArtColor{1, 1, 1, 1});
    return canvas;
}

std::vector<_ArtGenerator::Picture> _PopupPainter::Pictures() {
    return {
        {_PopupSprites::kPanel, Panel().ToImage()},
        {_PopupSprites::kButton, Button(false).ToImage()},
        {_PopupSprites::kButtonPressed, Button(true).ToImage()},
        {_PopupSprites::kClose, Close(false).ToImage()},
        {_PopupSprites::kClosePressed, Close(true).ToImage()},
        {_PopupSprites::kCoinIcon, _EffectPainter::Coin(_PopupSprites::kCoinIconSize).ToImage()},
    };
}
