/*
 * Maps a mark number to a distance field built from the basic shapes. Dimensions are multiples of
 * m, about half the mark's width, so a mark scales with its ball. The numbers are matched to ball
 * colours by the callers, so reordering the cases changes which colour gets which symbol.
 */
#include "tools/art/_BallMarks.h"

using S = _ArtShapes;

_ArtShapes::Sdf _BallMarks::Shape(int index, float cx, float cy, float m) {
    switch (index) {
        case 0: return S::Circle(cx, cy, 0.5f * m);
        case 1: return S::Ring(cx, cy, 0.72f * m, 0.2f * m);
        // A triangle's corner lies 0.95m from its centre but its base just 0.475m, so it is moved
        // 0.15m towards the base to look centred. The next case mirrors this.
        case 2: return S::RegularPolygon(cx, cy + 0.15f * m, 0.95f * m, 3);
        case 3: return S::RegularPolygon(cx, cy - 0.15f * m, 0.95f * m, 3, 180);
        case 4: return S::RoundedBox(cx, cy, 0.68f * m, 0.68f * m, 0.12f * m);
        case 5: return S::RegularPolygon(cx, cy, 0.95f * m, 4);
        case 6: return S::Union(S::RoundedBox(cx, cy, 0.9f * m, 0.24f * m, 0.08f * m),
                                S::RoundedBox(cx, cy, 0.24f * m, 0.9f * m, 0.08f * m));
        case 7: return S::Rotated(S::Union(S::RoundedBox(cx, cy, 0.95f * m, 0.22f * m, 0.08f * m),
                                           S::RoundedBox(cx, cy, 0.22f * m, 0.95f * m, 0.08f * m)),
                                  cx, cy, 45);
        case 8: return S::Star(cx, cy + 0.05f * m, 1.0f * m, 0.45f * m, 5);
        // The tips reach 0.12m past the centre on both sides, so the triangles overlap and join
        // instead of meeting at a point.
        case 9: return S::Union(S::Polygon({{cx - 0.95f * m, cy - 0.8f * m}, {cx + 0.12f * m, cy}, {cx - 0.95f * m, cy + 0.8f * m}}),
                                S::Polygon({{cx + 0.95f * m, cy - 0.8f * m}, {cx - 0.12f * m, cy}, {cx + 0.95f * m, cy + 0.8f * m}}));
        case 10: return S::Union(S::RoundedBox(cx, cy - 0.38f * m, 0.85f * m, 0.17f * m, 0.08f * m),
                                 S::RoundedBox(cx, cy + 0.38f * m, 0.85f * m, 0.17f * m, 0.08f * m));
        case 11: return S::Union(S::RoundedBox(cx - 0.38f * m, cy, 0.17f * m, 0.85f * m, 0.08f * m),
                                 S::RoundedBox(cx + 0.38f * m, cy, 0.17f * m, 0.85f * m, 0.08f * m));
        // The cutting circle sits to the upper right, leaving a crescent thickest at the lower
        // left.
        case 12: return S::Subtract(S::Circle(cx, cy, 0.85f * m), S::Circle(cx + 0.45f * m, cy - 0.2f * m, 0.7f * m));
        case 13: return S::Union(S::Circle(cx - 0.48f * m, cy, 0.34f * m), S::Circle(cx + 0.48f * m, cy, 0.34f * m));
        case 14: return S::Union(S::Circle(cx, cy - 0.5f * m, 0.3f * m),
                                 S::Union(S::Circle(cx - 0.5f * m, cy + 0.38f * m, 0.3f * m),
                                          S::Circle(cx + 0.5f * m, cy + 0.38f * m, 0.3f * m)));
        // Mark 15, and also any number without a case of its own.
        default: return S::Union(S::Capsule(cx - 0.75f * m, cy + 0.4f * m, cx, cy - 0.4f * m, 0.2f * m),
                                 S::Capsule(cx, cy - 0.4f * m, cx + 0.75f * m, cy + 0.4f * m, 0.2f * m));
    }
}
