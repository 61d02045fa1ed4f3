#include "tools/content/_TubeLayoutPositions.h"

#include <cmath>

namespace {
struct RowHeights {
    float upper, lower;
};

RowHeights TwoRowHeights(int capacity) {
    switch (capacity) {
        case 3: return {1.5f, -1.5f};
        case 4: return {1.5f, -1.6f};
        case 5: return {2.0f, -2.0f};
        case 6: return {2.3f, -2.3f};
        default: return {0.0f, 0.0f};
    }
}

// Left-to-right x of a row of `count` tubes (2 to 6 listed; wider rows are centred on x 0).
float RowX(int count, int i, bool wide) {
    static const float kNarrow[5][6] = {{-0.8f, 0.8f},
                                        {-1.4f, 0.0f, 1.4f},
                                        {-1.8f, -0.6f, 0.6f, 1.8f},
                                        {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f},
                                        {-2.5f, -1.5f, -0.5f, 0.5f, 1.5f, 2.5f}};
    static const float kWide[5][6] = {{-1.0f, 1.0f},
                                      {-1.6f, 0.0f, 1.6f},
                                      {-2.25f, -0.75f, 0.75f, 2.25f},
                                      {-2.6f, -1.3f, 0.0f, 1.3f, 2.6f},
                                      {-3.0f, -1.8f, -0.6f, 0.6f, 1.8f, 3.0f}};
    if (count >= 2 && count <= 6) return (wide ? kWide : kNarrow)[count - 2][i];
    if (count < 2) return 0.0f;
    // Seven or eight tubes keep the six-tube row's width.
    const float half = wide ? 3.0f : 2.5f;
    return -half + 2.0f * half * static_cast<float>(i) / static_cast<float>(count - 1);
}
}  // namespace

std::vector<platform::Vec2> _TubeLayoutPositions::Place(int tubeCount, int capacity) {
    std::vector<platform::Vec2> out(tubeCount);
    if (tubeCount <= 4) {
        PlaceRow(0, tubeCount, 0.0f, false, out);
    } else if (tubeCount <= 12) {
        const int upper = (tubeCount + 1) / 2;
        const RowHeights heights = TwoRowHeights(capacity);
        PlaceRow(0, upper, heights.upper, false, out);
        PlaceRow(upper, tubeCount - upper, heights.lower, false, out);
    } else {
        const int perRow = static_cast<int>(std::ceil(tubeCount / 3.0));
        PlaceRow(0, perRow, 4.0f, true, out);
        PlaceRow(perRow, perRow, 0.5f, true, out);
        PlaceRow(2 * perRow, tubeCount - 2 * perRow, -3.0f, true, out);
    }
    return out;
}

float _TubeLayoutPositions::Stored(float world) { return std::trunc(world * 100.0f); }

void _TubeLayoutPositions::PlaceRow(int first, int count, float y, bool wide, std::vector<platform::Vec2>& out) {
    for (int i = 0; i < count; ++i) out[first + i] = platform::Vec2(RowX(count, i, wide), y);
}
