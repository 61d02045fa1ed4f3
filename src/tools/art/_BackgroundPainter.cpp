/*
 * Paints a background in two layers: an opaque vertical gradient over the whole canvas, then one
 * translucent pattern. The gradient has to come first, since it would hide whatever lay beneath
 * it. Scattered patterns draw their positions from a generator with a fixed seed and the others
 * follow a formula, so the same index gives the same picture again.
 */
#include "tools/art/_BackgroundPainter.h"

#include <cmath>

#include "tools/art/_ArtRandom.h"

using S = _ArtShapes;

namespace {

constexpr int W = _BackgroundPainter::kWidth;
constexpr int H = _BackgroundPainter::kHeight;

void Gradient(_ArtCanvas& canvas, _ArtColor top, _ArtColor bottom) {
    canvas.FillAll([=](float, float y) { return _ArtColor::Mix(top, bottom, y / H); });
}

void Bokeh(_ArtCanvas& canvas, uint64_t seed, int count, _ArtColor tint) {
    _ArtRandom random(seed);
    for (int i = 0; i < count; ++i) {
        // Each draw advances the generator, and the declarators run left to right, so adding or
        // reordering one changes this circle and the ones after it.
        const float x = random.Range(0, W), y = random.Range(0, H), r = random.Range(20, 90);
        const float alpha = random.Range(0.025f, 0.07f);
        // The box only limits which pixels are tested; 2 pixels beyond the radius leave room for
        // the soft edge.
        canvas.FillIn(static_cast<int>(x - r - 2), static_cast<int>(y - r - 2), static_cast<int>(x + r + 2),
                      static_cast<int>(y + r + 2), S::Circle(x, y, r), [=](float px, float py) {
                          const float t = std::hypot(px - x, py - y) / r;
                          // Fainter in the middle than at the rim: an alpha of 0.05 starts at 0.03
                          // in the centre and reaches 0.05 at the radius.
                          return tint.WithAlpha(alpha * (0.6f + 0.4f * t));
                      });
    }
}

void Stars(_ArtCanvas& canvas, uint64_t seed, int count) {
    _ArtRandom random(seed);
    for (int i = 0; i < count; ++i) {
        const float x = random.Range(0, W), y = random.Range(0, H * 0.9f), r = random.Range(0.6f, 2.2f);
        const float alpha = random.Range(0.25f, 0.8f);
        canvas.FillIn(static_cast<int>(x - 4), static_cast<int>(y - 4), static_cast<int>(x + 5), static_cast<int>(y + 5),
                      S::Circle(x, y, r), _ArtColor{1, 1, 0.95f, alpha});
    }
}

void Waves(_ArtCanvas& canvas, _ArtColor tint) {
    canvas.FillAll([=](float x, float y) {
        // Bands repeat about every 239 pixels down (2 pi x 38), and the inner sine bends them by
        // up to 61 (1.6 x 38). The 0.82 threshold leaves strips about 46 pixels high.
        const float wave = std::sin(y / 38.0f + 1.6f * std::sin(x / 90.0f));
        return tint.WithAlpha(wave > 0.82f ? 0.07f : 0.0f);
    });
}

void Dots(_ArtCanvas& canvas, _ArtColor tint, float spacing, float radius) {
    for (float y = spacing * 0.5f; y < H + spacing; y += spacing)
        for (float x = spacing * 0.5f; x < W + spacing; x += spacing) {
            // Odd rows move by half a step. With spacing 60, the row at y 30 has dots at x 30, 90
            // and so on, while the row at y 90 has them at 60, 120.
            const float ox = static_cast<int>(y / spacing) % 2 ? spacing * 0.5f : 0;
            canvas.FillIn(static_cast<int>(x + ox - radius - 2), static_cast<int>(y - radius - 2),
                          static_cast<int>(x + ox + radius + 2), static_cast<int>(y + radius + 2),
                          S::Circle(x + ox, y, radius), tint);
        }
}

void Stripes(_ArtCanvas& canvas, _ArtColor tint, float period) {
    canvas.FillAll([=](float x, float y) {
        // The sum x + y is constant along a diagonal, which slants the stripes. The added 10000
        // also sets where they begin: with period 56, a sum of 0 gives 32 / 56, about 0.57, which
        // is unpainted.
        const float phase = std::fmod(x + y + 10000, period) / period;
        return tint.WithAlpha(phase < 0.5f ? tint.a : 0.0f);
    });
}

void Grid(_ArtCanvas& canvas, _ArtColor tint, float cell) {
    canvas.FillAll([=](float x, float y) {
        // Distances from the middle of the cell. With cell 45, x 44.5 and 45.5 both give 22, above
        // the limit of 21.5, so a line is 2 pixels wide.
        const float dx = std::fabs(std::fmod(x, cell) - cell * 0.5f), dy = std::fabs(std::fmod(y, cell) - cell * 0.5f);
        return tint.WithAlpha(dx > cell * 0.5f - 1 || dy > cell * 0.5f - 1 ? tint.a : 0.0f);
    });
}

void Leaves(_ArtCanvas& canvas, uint64_t seed, int count, _ArtColor tint) {
    _ArtRandom random(seed);
    for (int i = 0; i < count; ++i) {
        const float x = random.Range(0, W), y = random.Range(0, H), r = random.Range(18, 46);
        const float turn = random.Range(0, 180);
        // Two circles 1.1 r apart overlap in a lens 0.9 r wide and about 1.67 r tall, which fits
        // the box below at any turn.
        const S::Sdf leaf = S::Rotated(S::Intersect(S::Circle(x - 0.55f * r, y, r), S::Circle(x + 0.55f * r, y, r)), x, y, turn);
        canvas.FillIn(static_cast<int>(x - r - 2), static_cast<int>(y - r - 2), static_cast<int>(x + r + 2),
                      static_cast<int>(y + r + 2), leaf, tint.WithAlpha(random.Range(0.05f, 0.12f)));
    }
}

}  // namespace

// The order is the index Paint() expects. A name added at the end needs its own case there, or it
// gets the default look of Slate.
std::vector<std::string> _BackgroundPainter::Names() { return {"Night", "Dusk", "Ocean", "Forest", "Candy", "Sand", "Slate"}; }

_ArtCanvas _BackgroundPainter::Paint(int index) {
    _ArtCanvas canvas(W, H);
    switch (index) {
        case 0:
            Gradient(canvas, _ArtColor::Hex(0x0B1030), _ArtColor::Hex(0x24315E));
            Stars(canvas, 11, 140);
            break;
        case 1:
            Gradient(canvas, _ArtColor::Hex(0x2B1B4A), _ArtColor::Hex(0xB8606A));
            Bokeh(canvas, 23, 26, _ArtColor::Hex(0xFFD6A0));
            break;
        case 2:
            Gradient(canvas, _ArtColor::Hex(0x0B3D5C), _ArtColor::Hex(0x17739A));
            Waves(canvas, _ArtColor::Hex(0xBFEFFF));
            break;
        case 3:
            Gradient(canvas, _ArtColor::Hex(0x14301F), _ArtColor::Hex(0x356B48));
            Leaves(canvas, 37, 60, _ArtColor::Hex(0xC8F0B0));
            break;
        case 4:
            Gradient(canvas, _ArtColor::Hex(0x6E2A55), _ArtColor::Hex(0xB2527F));
            Dots(canvas, _ArtColor::Hex(0xFFFFFF, 0.07f), 60, 9);
            break;
        case 5:
            Gradient(canvas, _ArtColor::Hex(0x6A3F1E), _ArtColor::Hex(0xA0703F));
            Stripes(canvas, _ArtColor::Hex(0xFFFFFF, 0.05f), 56);
            break;
        default:
            Gradient(canvas, _ArtColor::Hex(0x2E3440), _ArtColor::Hex(0x4C566A));
            Grid(canvas, _ArtColor::Hex(0xFFFFFF, 0.05f), 45);
            break;
    }
    return canvas;
}
