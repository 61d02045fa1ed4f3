/*
 * Paints the level cells and page arrows, with proportions scaled to the requested size. Cell lays
 * a lit tile coloured by state and adds a padlock for state 0, while Arrow draws a chevron on a
 * disc. Pictures fixes the sizes and joins each picture to its path.
 */
#include "tools/art/_LevelSelectPainter.h"

#include <algorithm>

using S = _ArtShapes;

namespace {
// A rounded tile lit from the top, with a darker rim.
void Tile(_ArtCanvas& canvas, _ArtColor colour, float radius) {
    const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
    const float c = w * 0.5f, m = h * 0.5f;
    canvas.Fill(S::RoundedBox(c, m, c - 2, m - 2, radius), colour.Darker(0.35f));
    // The face is moved up by 3% of the height, so the rim is deeper below. At 160 pixels it spans
    // 11.2 to 139.2 within a plate from 2 to 158, leaving 9.2 above and 18.8 below.
    canvas.Fill(S::RoundedBox(c, m - h * 0.03f, c - w * 0.07f, m - h * 0.1f, radius * 0.8f), [=](float, float y) {
        return _ArtColor::Mix(colour.Lighter(0.25f), colour.Darker(0.05f), std::clamp(y / h, 0.0f, 1.0f));
    });
    canvas.Fill(S::RoundedBox(c, h * 0.24f, c - w * 0.16f, h * 0.07f, h * 0.07f), _ArtColor{1, 1, 1, 0.22f});
}
}  // namespace

_ArtCanvas _LevelSelectPainter::Cell(int state, int size) {
    _ArtCanvas canvas(size, size);
    const float s = static_cast<float>(size);
    const _ArtColor colours[] = {_ArtColor::Hex(0x5A6275), _ArtColor::Hex(0xF2A93B), _ArtColor::Hex(0x3D8BFF)};
    // The clamp keeps the index within the three colours.
    Tile(canvas, colours[std::clamp(state, 0, 2)], s * 0.2f);
    if (state == 0) {
        // A padlock: shackle ring over a body.
        const _ArtColor lock = _ArtColor::Hex(0xC9CED8);
        // The ring is cut from 0.48s down, but the body starts at 0.45s, so it hides the cut ends.
        canvas.Fill(S::Subtract(S::Ring(s * 0.5f, s * 0.42f, s * 0.13f, s * 0.04f),
                                S::RoundedBox(s * 0.5f, s * 0.6f, s * 0.3f, s * 0.12f, 0)),
                    lock);
        canvas.Fill(S::RoundedBox(s * 0.5f, s * 0.6f, s * 0.2f, s * 0.15f, s * 0.04f), lock);
        // The keyhole takes the locked tile's base colour, so it looks like an opening in the
        // padlock.
        canvas.Fill(S::Capsule(s * 0.5f, s * 0.57f, s * 0.5f, s * 0.64f, s * 0.03f), _ArtColor::Hex(0x5A6275));
    }
    return canvas;
}

_ArtCanvas _LevelSelectPainter::Arrow(bool right, int size) {
    _ArtCanvas canvas(size, size);
    const float s = static_cast<float>(size);
    canvas.Fill(S::Circle(s * 0.5f, s * 0.5f, s * 0.5f - 1), _ArtColor::Hex(0x2E7BEF).Darker(0.3f));
    canvas.Fill(S::Circle(s * 0.5f, s * 0.5f, s * 0.44f), _ArtColor::Hex(0x2E7BEF));
    // The left values mirror the right ones about the middle: 0.66 and 0.34, 0.42 and 0.58. Both
    // strokes share the tip, which gives a rounded joint.
    const float tip = right ? s * 0.66f : s * 0.34f, back = right ? s * 0.42f : s * 0.58f;
    const S::Sdf chevron = S::Union(S::Capsule(back, s * 0.3f, tip, s * 0.5f, s * 0.06f),
                                    S::Capsule(tip, s * 0.5f, back, s * 0.7f, s * 0.06f));
    canvas.Fill(chevron, _ArtColor{1, 1, 1, 1});
    return canvas;
}

std::vector<std::pair<std::string, _ArtCanvas>> _LevelSelectPainter::Pictures() {
    std::vector<std::pair<std::string, _ArtCanvas>> pictures;
    pictures.emplace_back(kCellLockPath, Cell(0, 160));
    pictures.emplace_back(kCellCurrentPath, Cell(1, 160));
    pictures.emplace_back(kCellUnlockPath, Cell(2, 160));
    pictures.emplace_back(kArrowLeftPath, Arrow(false, 112));
    pictures.emplace_back(kArrowRightPath, Arrow(true, 112));
    return pictures;
}
