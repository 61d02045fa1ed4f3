#pragma once
#include "tools/art/_ArtShapes.h"

// The 16 symbols of the colour-blind-safe ball theme, one per ball colour, all of different
// shapes: dot, ring, triangles up and down, square, diamond, plus, cross, star, bow tie,
// two bars across, two bars upright, crescent, two dots, three dots and a chevron.
class _BallMarks {
public:
    static constexpr int kCount = 16;
    // Mark number index centred on (cx, cy), about 2 x size across.
    static _ArtShapes::Sdf Shape(int index, float cx, float cy, float size);
};
