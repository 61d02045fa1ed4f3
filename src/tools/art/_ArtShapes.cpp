/*
 * Builds shapes as closures that return the signed distance from a point to the outline. The basic
 * shapes capture their numbers by value, and the combining functions take ownership of other
 * closures and wrap them, so a result stays usable after its inputs are gone. Regular polygons and
 * stars just compute corners and hand them to Polygon. Coordinates have y growing downwards, so
 * "up" means a smaller y.
 */
#include "tools/art/_ArtShapes.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kPi = 3.14159265358979f;

float Length(float x, float y) { return std::sqrt(x * x + y * y); }
}  // namespace

_ArtShapes::Sdf _ArtShapes::Circle(float cx, float cy, float radius) {
    return [=](float x, float y) { return Length(x - cx, y - cy) - radius; };
}

// Scaled circle distance: exact on the axes and close enough elsewhere for soft edges.
_ArtShapes::Sdf _ArtShapes::Ellipse(float cx, float cy, float rx, float ry) {
    const float scale = std::min(rx, ry);
    return [=](float x, float y) { return (Length((x - cx) / rx, (y - cy) / ry) - 1) * scale; };
}

// The radius must not exceed hw or hh. With hw = hh = 10 and radius 2, a point 13 right of the
// centre has qx = 5 and qy = -8, giving 5 + 0 - 2 = 3 outside; the centre gives 0 - 8 - 2 = -10.
_ArtShapes::Sdf _ArtShapes::RoundedBox(float cx, float cy, float hw, float hh, float radius) {
    return [=](float x, float y) {
        const float qx = std::fabs(x - cx) - (hw - radius);
        const float qy = std::fabs(y - cy) - (hh - radius);
        return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

_ArtShapes::Sdf _ArtShapes::Polygon(std::vector<Point> points) {
    return [points = std::move(points)](float x, float y) {
        float best = 1e30f;
        bool inside = false;
        // Starting j at the last point includes the closing edge. An empty list skips the loop and
        // leaves every point far outside.
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const auto [xi, yi] = points[i];
            const auto [xj, yj] = points[j];
            const float ex = xj - xi, ey = yj - yi;
            const float wx = x - xi, wy = y - yi;
            // Position of the nearest point along the edge, clamped so that beyond an end the
            // corner itself is measured.
            const float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
            best = std::min(best, Length(wx - ex * t, wy - ey * t));
            // Even-odd test: each edge crossed by a ray towards larger x flips the state.
            // Comparing with > at both ends counts a shared corner once and skips level edges,
            // which would otherwise divide by zero.
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
        }
        return inside ? -best : best;
    };
}

_ArtShapes::Sdf _ArtShapes::RegularPolygon(float cx, float cy, float radius, int corners, float turnDegrees) {
    std::vector<Point> points;
    for (int i = 0; i < corners; ++i) {
        const float angle = (turnDegrees + 360.0f * i / corners) * kPi / 180.0f;
        points.emplace_back(cx + radius * std::sin(angle), cy - radius * std::cos(angle));
    }
    return Polygon(std::move(points));
}

_ArtShapes::Sdf _ArtShapes::Star(float cx, float cy, float outer, float inner, int points) {
    std::vector<Point> corners;
    for (int i = 0; i < points * 2; ++i) {
        // Outer and inner corners alternate at half steps: five points make ten corners, 36
        // degrees apart.
        const float angle = kPi * i / points;
        const float radius = i % 2 == 0 ? outer : inner;
        corners.emplace_back(cx + radius * std::sin(angle), cy - radius * std::cos(angle));
    }
    return Polygon(std::move(corners));
}

_ArtShapes::Sdf _ArtShapes::Capsule(float x0, float y0, float x1, float y1, float halfWidth) {
    return [=](float x, float y) {
        const float ex = x1 - x0, ey = y1 - y0;
        const float wx = x - x0, wy = y - y0;
        const float lengthSquared = ex * ex + ey * ey;
        // A segment of zero length would divide by zero, so it is treated as a circle about its
        // start.
        const float t = lengthSquared > 0 ? std::clamp((wx * ex + wy * ey) / lengthSquared, 0.0f, 1.0f) : 0.0f;
        return Length(wx - ex * t, wy - ey * t) - halfWidth;
    };
}

_ArtShapes::Sdf _ArtShapes::Ring(float cx, float cy, float radius, float halfWidth) {
    return [=](float x, float y) { return std::fabs(Length(x - cx, y - cy) - radius) - halfWidth; };
}

_ArtShapes::Sdf _ArtShapes::Union(Sdf a, Sdf b) {
    return [a = std::move(a), b = std::move(b)](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

// Negating the cut's distance swaps its inside and outside; the maximum then keeps points inside a
// and outside the cut.
_ArtShapes::Sdf _ArtShapes::Subtract(Sdf a, Sdf cut) {
    return [a = std::move(a), cut = std::move(cut)](float x, float y) { return std::max(a(x, y), -cut(x, y)); };
}

_ArtShapes::Sdf _ArtShapes::Intersect(Sdf a, Sdf b) {
    return [a = std::move(a), b = std::move(b)](float x, float y) { return std::max(a(x, y), b(x, y)); };
}

_ArtShapes::Sdf _ArtShapes::Rotated(Sdf shape, float cx, float cy, float degrees) {
    // The sampled point is turned backwards, which makes the shape appear turned forwards,
    // clockwise on screen. Sine and cosine are computed once here rather than per pixel.
    const float c = std::cos(-degrees * kPi / 180.0f), s = std::sin(-degrees * kPi / 180.0f);
    return [=, shape = std::move(shape)](float x, float y) {
        const float dx = x - cx, dy = y - cy;
        return shape(cx + dx * c - dy * s, cy + dx * s + dy * c);
    };
}
