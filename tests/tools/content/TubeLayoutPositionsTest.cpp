/*
 * Pins the places the tube layout gives for chosen tube counts and capacities, in the whole-number
 * form that levels store. Positions are hundredths of a layout unit, cut toward zero, so 1.4 is
 * kept as 140.
 */
#include <gtest/gtest.h>

#include "tools/content/_TubeLayoutPositions.h"

namespace {
// Exact float comparison works here because stored coordinates are whole numbers.
struct Stored {
    float x, y;
    bool operator==(const Stored&) const = default;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Stored;
// failures then show coordinates.
void PrintTo(const Stored& s, std::ostream* os) { *os << "(" << s.x << ", " << s.y << ")"; }

std::vector<Stored> StoredLayout(int tubes, int capacity) {
    std::vector<Stored> out;
    for (platform::Vec2 p : _TubeLayoutPositions::Place(tubes, capacity))
        out.push_back({_TubeLayoutPositions::Stored(p.x), _TubeLayoutPositions::Stored(p.y)});
    return out;
}
}  // namespace

TEST(TubeLayoutPositionsTest, RowsFollowTubeCountAndCapacity) {
    EXPECT_EQ(StoredLayout(4, 4), (std::vector<Stored>{{-180, 0}, {-60, 0}, {60, 0}, {180, 0}}));
    EXPECT_EQ(StoredLayout(5, 4), (std::vector<Stored>{{-140, 150}, {0, 150}, {140, 150}, {-80, -160}, {80, -160}}));
    // The same five tubes as above, with unchanged x values: the higher capacity only moves the
    // rows apart, from 150 and -160 to 230 and -230.
    EXPECT_EQ(StoredLayout(5, 6), (std::vector<Stored>{{-140, 230}, {0, 230}, {140, 230}, {-80, -230}, {80, -230}}));
    EXPECT_EQ(StoredLayout(6, 3)[5], (Stored{140, -150}));
    EXPECT_EQ(StoredLayout(7, 5)[0], (Stored{-180, 200}));
    EXPECT_EQ(StoredLayout(12, 4)[11], (Stored{250, -160}));
    // Thirteen tubes: rows of 5, 5 and 3 at 4.0, 0.5 and -3.0, wide spacing.
    const std::vector<Stored> three = StoredLayout(13, 4);
    EXPECT_EQ(three[0], (Stored{-260, 400}));
    EXPECT_EQ(three[9], (Stored{260, 50}));
    EXPECT_EQ(three[10], (Stored{-160, -300}));
    EXPECT_EQ(three[12], (Stored{160, -300}));
    // Nineteen tubes: rows of 7 keep the six-tube row's width, centred on x 0.
    const std::vector<Stored> wide = StoredLayout(19, 4);
    // Seven tubes from -300 to 300 stand 100 apart, which puts the fourth at 0.
    EXPECT_EQ(wide[0], (Stored{-300, 400}));
    EXPECT_EQ(wide[3], (Stored{0, 400}));
    EXPECT_EQ(wide[6], (Stored{300, 400}));
}

TEST(TubeLayoutPositionsTest, StoredCoordinateIsCutTowardZero) {
    // -56.7 becomes -56, where rounding down or to the nearest would give -57.
    EXPECT_EQ(_TubeLayoutPositions::Stored(-0.567f), -56);
    EXPECT_EQ(_TubeLayoutPositions::Stored(0.999f), 99);
    EXPECT_EQ(_TubeLayoutPositions::Stored(-1.4f), -140);
    EXPECT_EQ(_TubeLayoutPositions::Stored(2.25f), 225);
}
