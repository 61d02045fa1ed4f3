#pragma once
#include <vector>

#include "platform/core/Math.h"

// Where the game's own tube layout stands the tubes of a level, so that packs store the
// positions a designer's converted scene would hold. A tube the layout cannot place (a level of
// one tube) stands at the origin.
class _TubeLayoutPositions {
public:
    static std::vector<platform::Vec2> Place(int tubeCount, int capacity);
    // A world coordinate as a pack stores it: times 100, cut toward zero.
    static float Stored(float world);
};
