/*
 * Builds a ball picture in layers on a clear canvas: Paint fills the body for the style, lays the
 * optional mark over it and ends with the light rim. Shapes are distance functions, negative
 * inside, so they are widened or hollowed by arithmetic on the distance. Lengths scale with the
 * radius from Radius, some with a floor in pixels so that lines survive on small sprites.
 */
#include "tools/art/_BallPainter.h"

#include <algorithm>
#include <cmath>

#include "tools/art/_BallMarks.h"

using S = _ArtShapes;

namespace {

float Distance(float x0, float y0, float x1, float y1) { return std::hypot(x1 - x0, y1 - y0); }

// Lit from the upper left: bright near the light, deep at the far rim.
_ArtCanvas::Shader Sphere(_ArtColor color, float c, float r) {
    // The light sits about 0.53 r from the centre, so the farthest rim point is about 1.53 r away
    // and t reaches 0.99 there, almost the full dark end. Both mixes give the plain colour at t
    // 0.35, so they meet without a step.
    const float lx = c - 0.35f * r, ly = c - 0.4f * r;
    return [=](float x, float y) {
        const float t = std::clamp(Distance(x, y, lx, ly) / (1.55f * r), 0.0f, 1.0f);
        return t < 0.35f ? _ArtColor::Mix(color.Lighter(0.28f), color, t / 0.35f)
                         : _ArtColor::Mix(color, color.Darker(0.42f), (t - 0.35f) / 0.65f);
    };
}

void Highlight(_ArtCanvas& canvas, float c, float r, float strength) {
    canvas.Fill(S::Ellipse(c - 0.32f * r, c - 0.45f * r, 0.34f * r, 0.2f * r),
                [=](float x, float y) {
                    const float t = std::clamp(Distance(x, y, c - 0.32f * r, c - 0.5f * r) / (0.36f * r), 0.0f, 1.0f);
                    return _ArtColor{1, 1, 1, strength * (1 - t * t)};
                });
}

void Outline(_ArtCanvas& canvas, const S::Sdf& shape, _ArtColor color, float width) {
    // The line lies wholly inside the shape: with width 4, distances from -4 to 0 give 0 or less,
    // and -2, the middle, gives -2. The silhouette therefore does not grow.
    canvas.Fill([shape, width](float x, float y) { return std::fabs(shape(x, y) + width * 0.5f) - width * 0.5f; },
                color);
}

}  // namespace

_ArtCanvas _BallPainter::Paint(_BallStyle style, _ArtColor color, int mark, int size) {
    _ArtCanvas canvas(size, size);
    const float c = size * 0.5f, r = Radius(size);
    PaintBody(canvas, style, color, c, r);
    if (mark >= 0) PaintMark(canvas, style, color, mark, size);
    // A light rim round every ball, whatever its colour, so that dark balls stand out from dark
    // backgrounds as well as light balls do.
    const S::Sdf edge = Silhouette(style, c, r);
    // The rim straddles the edge, so half of it falls in the margin left by Radius and must fit
    // there. At size 128 the margin is 4 and r is 60, giving 2.5 pixels on each side. Painted
    // last, it also covers the outer part of the body's outline.
    const float halfWidth = std::max(1.0f, r / 24);
    canvas.Fill([edge, halfWidth](float x, float y) { return std::fabs(edge(x, y)) - halfWidth; }, kRim);
    return canvas;
}

_ArtShapes::Sdf _BallPainter::Silhouette(_BallStyle style, float c, float r) {
    // Gem and Block must repeat the outer shapes PaintBody fills, or the rim would leave the
    // body's edge; the remaining styles are all disks.
    switch (style) {
        case _BallStyle::Gem: return S::RegularPolygon(c, c, r, 6, 30);
        case _BallStyle::Block: return S::RoundedBox(c, c, 0.92f * r, 0.92f * r, 0.3f * r);
        default: return S::Circle(c, c, r);
    }
}

// The margin is 1.5 pixels up to size 48 and size / 32 above it: size 32 gives 14.5, size 128
// gives 60.
float _BallPainter::Radius(int size) { return size * 0.5f - std::max(1.5f, size / 32.0f); }

_ArtShapes::Sdf _BallPainter::MarkShape(int mark, int size) {
    const float c = size * 0.5f, r = Radius(size);
    return _BallMarks::Shape(mark, c, c + 0.04f * r, 0.42f * r);
}

void _BallPainter::PaintBody(_ArtCanvas& canvas, _BallStyle style, _ArtColor color, float c, float r) {
    const S::Sdf disk = S::Circle(c, c, r);
    const _ArtColor rim = color.Darker(0.55f).WithAlpha(0.9f);
    // There is no default case: a style without a case here would get only its mark and rim, on a
    // clear body.
    switch (style) {
        case _BallStyle::Glossy:
            canvas.Fill(disk, Sphere(color, c, r));
            Outline(canvas, disk, rim, std::max(1.0f, r / 15));
            Highlight(canvas, c, r, 0.75f);
            break;
        case _BallStyle::Flat:
            canvas.Fill(disk, color);
            Outline(canvas, disk, color.Darker(0.3f), r * 0.14f);
            // The box cut away spans -0.4 r to +1 r from the centre on both axes, which leaves the
            // arc round the upper left as a reflection.
            canvas.Fill(S::Subtract(S::Ring(c, c, 0.62f * r, 0.07f * r), S::RoundedBox(c + 0.3f * r, c + 0.3f * r, 0.7f * r, 0.7f * r, 0)),
                        _ArtColor{1, 1, 1, 0.7f});
            break;
        case _BallStyle::Neon:
            // The glow stops short of the edge, where the rim stands on the clear margin.
            canvas.Fill(S::Circle(c, c, 0.94f * r), [=](float x, float y) {
                // t is 0 at r and 1 at 0.7 r, so the glow weakens inward. The dark disk painted
                // next covers all within 0.86 r, leaving a band whose alpha rises outward from
                // about 0.29 to 0.44.
                const float t = std::clamp((r - Distance(x, y, c, c)) / (0.3f * r), 0.0f, 1.0f);
                return color.WithAlpha(0.55f * (1 - t));
            });
            canvas.Fill(S::Circle(c, c, 0.86f * r), _ArtColor::Hex(0x14141F));
            canvas.Fill(S::Ring(c, c, 0.77f * r, 0.1f * r), color.Lighter(0.15f));
            break;
        case _BallStyle::Gem: {
            const S::Sdf outer = S::RegularPolygon(c, c, r, 6, 30);
            canvas.Fill(outer, color.Darker(0.25f));
            for (int i = 0; i < 6; ++i) {
                // Angles run clockwise from straight up, and y grows downward; hence sine for x
                // and minus cosine for y. Facet 0 spans 30 to 90 degrees.
                const float a0 = (30 + 60 * i) * 3.14159265f / 180, a1 = (90 + 60 * i) * 3.14159265f / 180;
                // The sine varies the facets without random numbers, so a gem comes out the same
                // on every run: facet 0 is lightened by about 0.17, facet 3 darkened by about
                // 0.29.
                const float shade = 0.3f * std::sin(1.3f * i + 0.6f);
                canvas.Fill(S::Polygon({{c, c}, {c + r * std::sin(a0), c - r * std::cos(a0)}, {c + r * std::sin(a1), c - r * std::cos(a1)}}),
                            shade > 0 ? color.Lighter(shade) : color.Darker(-shade));
            }
            canvas.Fill(S::RegularPolygon(c, c, 0.5f * r, 6, 30), color.Lighter(0.25f));
            Outline(canvas, outer, rim, std::max(1.0f, r / 15));
            canvas.Fill(S::RegularPolygon(c - 0.18f * r, c - 0.22f * r, 0.16f * r, 4), _ArtColor{1, 1, 1, 0.8f});
            break;
        }
        case _BallStyle::Marble: {
            const auto sphere = Sphere(color, c, r);
            canvas.Fill(disk, [=](float x, float y) {
                const float u = (x - c) / r, v = (y - c) / r;
                const float swirl = std::sin(5.0f * u + 3.0f * std::sin(4.0f * v + 1.7f * u));
                const _ArtColor base = sphere(x, y);
                // The lightening starts from 0 at swirl 0.55 and reaches 0.45 at swirl 1, so the
                // veins have soft edges.
                return swirl > 0.55f ? base.Lighter(0.45f * (swirl - 0.55f) / 0.45f) : base;
            });
            Outline(canvas, disk, rim, std::max(1.0f, r / 15));
            Highlight(canvas, c, r, 0.6f);
            break;
        }
        case _BallStyle::Planet: {
            const auto sphere = Sphere(color, c, r);
            canvas.Fill(disk, [=](float x, float y) {
                const float v = (y - c) / r + 0.15f * (x - c) / r;
                const float band = std::sin(9.0f * v);
                const _ArtColor base = sphere(x, y);
                return band > 0.4f ? base.Darker(0.18f) : band < -0.7f ? base.Lighter(0.15f) : base;
            });
            canvas.Fill(S::Circle(c + 0.35f * r, c + 0.3f * r, 0.13f * r), color.Darker(0.35f).WithAlpha(0.7f));
            Outline(canvas, disk, rim, std::max(1.0f, r / 15));
            Highlight(canvas, c, r, 0.35f);
            break;
        }
        case _BallStyle::Button:
            canvas.Fill(disk, color);
            Outline(canvas, disk, color.Darker(0.35f), r * 0.1f);
            canvas.Fill(S::Ring(c, c, 0.76f * r, 0.05f * r), color.Darker(0.25f));
            break;
        case _BallStyle::Block: {
            const S::Sdf box = S::RoundedBox(c, c, 0.92f * r, 0.92f * r, 0.3f * r);
            canvas.Fill(box, [=](float x, float y) {
                const float t = std::clamp(((x - c) + (y - c)) / (3.2f * r) + 0.5f, 0.0f, 1.0f);
                return _ArtColor::Mix(color.Lighter(0.3f), color.Darker(0.3f), t);
            });
            // Covering the middle with the plain colour leaves the gradient visible only as a
            // bevel round the face.
            canvas.Fill(S::RoundedBox(c, c, 0.7f * r, 0.7f * r, 0.2f * r), color);
            Outline(canvas, box, rim, std::max(1.0f, r / 15));
            break;
        }
        case _BallStyle::Dotted:
            canvas.Fill(disk, Sphere(color, c, r));
            // Round the rim, clear of the mark in the middle.
            for (int i = 0; i < 7; ++i) {
                // Seven steps of 0.9 radians make 6.3, almost a full turn, so the spacing looks
                // even. The dots reach from 0.66 r to 0.86 r, inside the outline.
                const float a = 0.9f * i + 0.4f, d = 0.76f * r;
                canvas.Fill(S::Intersect(S::Circle(c + d * std::cos(a), c + d * std::sin(a), 0.1f * r), disk),
                            _ArtColor{1, 1, 1, 0.75f});
            }
            Outline(canvas, disk, rim, std::max(1.0f, r / 15));
            Highlight(canvas, c, r, 0.5f);
            break;
    }
}

// Dark marks on light balls, light marks on dark ones, with a thin contrasting edge so that a
// mark stays readable on the colours in between. Neon balls are dark inside: their marks glow
// in a light version of the ball's colour.
void _BallPainter::PaintMark(_ArtCanvas& canvas, _BallStyle style, _ArtColor color, int mark, int size) {
    const bool lightBall = style != _BallStyle::Neon && color.Luminance() > 0.3f;
    const _ArtColor light = style == _BallStyle::Neon ? _ArtColor::Mix(color, _ArtColor{1, 1, 1, 1}, 0.55f)
                                                      : _ArtColor{1, 1, 1, 0.92f};
    const _ArtColor ink = lightBall ? _ArtColor{0.08f, 0.08f, 0.12f, 0.85f} : light;
    const _ArtColor edge = lightBall ? _ArtColor{1, 1, 1, 0.35f} : _ArtColor{0, 0, 0, 0.35f};
    const S::Sdf shape = MarkShape(mark, size);
    const float edgeWidth = std::max(1.0f, Radius(size) / 22);
    // Painted before the ink: the shape grown by edgeWidth on each side shows as a border once the
    // ink covers its middle. In the other order the edge colour would tint the mark.
    canvas.Fill([shape, edgeWidth](float x, float y) { return shape(x, y) - edgeWidth; }, edge);
    canvas.Fill(shape, ink);
}
