#pragma once
#include <functional>
#include <utility>
#include <vector>

// Signed distance functions in pixels (negative inside) that the art generator fills.
// A distance field gives every shape a one-pixel antialiased edge for free.
class _ArtShapes {
public:
    using Sdf = std::function<float(float x, float y)>;
    using Point = std::pair<float, float>;

    static Sdf Circle(float cx, float cy, float radius);
    static Sdf Ellipse(float cx, float cy, float rx, float ry);
    // Box of half sizes hw x hh with corners rounded by radius.
    static Sdf RoundedBox(float cx, float cy, float hw, float hh, float radius);
    // Closed polygon through the points (convex or not).
    static Sdf Polygon(std::vector<Point> points);
    // Regular polygon with one corner straight up from the centre, turned by degrees.
    static Sdf RegularPolygon(float cx, float cy, float radius, int corners, float turnDegrees = 0);
    static Sdf Star(float cx, float cy, float outer, float inner, int points);
    // Segment with round ends (a capsule) of the given half width.
    static Sdf Capsule(float x0, float y0, float x1, float y1, float halfWidth);
    static Sdf Ring(float cx, float cy, float radius, float halfWidth);

    static Sdf Union(Sdf a, Sdf b);
    static Sdf Subtract(Sdf a, Sdf cut);
    static Sdf Intersect(Sdf a, Sdf b);
    // The shape turned about (cx, cy).
    static Sdf Rotated(Sdf shape, float cx, float cy, float degrees);
};
