#pragma once
#include <vector>

#include "platform/core/Math.h"

// Where the game's tube layout stands the tubes of a level, so that packs store the positions
// a designer's converted scene would hold: up to 4 tubes in one row, up to 12 in two rows whose
// heights follow the capacity, more in three rows with the wider spacing.
class _TubeLayoutPositions {
public:
    static std::vector<platform::Vec2> Place(int tubeCount, int capacity);
    // A world coordinate as a pack stores it: times 100, cut toward zero.
    static float Stored(float world);

private:
    static void PlaceRow(int first, int count, float y, bool wide, std::vector<platform::Vec2>& out);
};
