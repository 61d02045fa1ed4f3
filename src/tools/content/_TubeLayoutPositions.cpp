/*
 * Asks _CreatorTube for the layout and keeps one position per returned entry, so indices still
 * match the tubes.
 */
#include "tools/content/_TubeLayoutPositions.h"

#include <cmath>

#include "board/_CreatorTube.h"

std::vector<platform::Vec2> _TubeLayoutPositions::Place(int tubeCount, int capacity) {
    std::vector<platform::Vec2> out;
    for (const std::optional<platform::Vec2>& position : _CreatorTube::GetListPosTube(capacity, tubeCount))
        out.push_back(position.value_or(platform::Vec2(0, 0)));
    return out;
}

// 1.239 becomes 123 and -1.239 becomes -123.
float _TubeLayoutPositions::Stored(float world) { return std::trunc(world * 100.0f); }
