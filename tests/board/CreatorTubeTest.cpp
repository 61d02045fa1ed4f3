/*
 * Checks where tubes stand on the board, how high they are and where an extra tube joins them. A
 * fixture fills a fresh scene with bare tubes, hands them to the creator as a plain list and
 * compares the resulting positions with rows joined from tables of x values. List order is what
 * ties the two sides together: the upper row comes first, then the rows below it, each from left
 * to right. Log recording is wrapped around the calls whose messages matter. The last test builds
 * a tube from a template instead of laying out existing ones.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/BoardFixture.h"
#include "board/_CreatorTube.h"
#include "board/_TubeFacade.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

using platform::Vec3;

namespace {
// n tubes with a body each, in a fresh scene, and the layout under test.
class CreatorTubeTest : public ::testing::Test {
protected:
    // The scenes's objects accumulate when a test calls this in a loop, which does no harm because
    // the layout is given its list explicitly and the checks read that list alone.
    std::vector<_TubeFacade*> MakeTubes(int n) {
        std::vector<_TubeFacade*> tubes;
        for (int i = 0; i < n; ++i) tubes.push_back(MakeTube());
        return tubes;
    }
    // The body is created as the tube's first child before the facade is added. The returned
    // pointer is not owned by the test and is good only while the fixture's engine lives.
    _TubeFacade* MakeTube() {
        platform::GameObject* tube = engine.scene().CreateObject("tube");
        engine.scene().CreateObject("body", tube);
        return tube->AddComponent<_TubeFacade>();
    }
    static std::vector<Vec3> Positions(const std::vector<_TubeFacade*>& tubes) {
        std::vector<Vec3> out;
        for (const _TubeFacade* t : tubes) out.push_back(t->transform().position());
        return out;
    }
    static std::vector<Vec3> Row(std::vector<float> xs, float y) {
        std::vector<Vec3> out;
        for (float x : xs) out.push_back({x, y, 0});
        return out;
    }
    // Takes the first row by value so it can be extended and returned. Three rows need nested
    // calls, and the order of the arguments must follow the order of the tubes in the list.
    static std::vector<Vec3> Join(std::vector<Vec3> a, const std::vector<Vec3>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    // The size assertion guards the indexing below, but it leaves only this helper, so a calling
    // test carries on after a mismatch. Heights and x values allow for float rounding, while z has
    // to be exactly 0.
    static void ExpectPositions(const std::vector<Vec3>& actual, const std::vector<Vec3>& expected) {
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t i = 0; i < actual.size(); ++i) {
            EXPECT_NEAR(actual[i].x, expected[i].x, 1e-5f) << "tube " << i;
            EXPECT_NEAR(actual[i].y, expected[i].y, 1e-5f) << "tube " << i;
            EXPECT_EQ(actual[i].z, 0.0f) << "tube " << i;
        }
    }

    platform::Engine engine;
    // Laying out tubes that already exist takes no template, so none is given here.
    _CreatorTube creator{nullptr};
};

// The narrow tables hold the x values for layouts of one or two rows, the wide ones for three
// rows. The same count can therefore stand differently: four tubes are 1.2 apart in a narrow row
// and 1.5 apart in a wide one.
const std::vector<float> kNarrow2{-0.8f, 0.8f};
const std::vector<float> kNarrow3{-1.4f, 0, 1.4f};
const std::vector<float> kNarrow4{-1.8f, -0.6f, 0.6f, 1.8f};
const std::vector<float> kNarrow5{-2, -1, 0, 1, 2};
const std::vector<float> kNarrow6{-2.5f, -1.5f, -0.5f, 0.5f, 1.5f, 2.5f};
const std::vector<float> kWide3{-1.6f, 0, 1.6f};
const std::vector<float> kWide4{-2.25f, -0.75f, 0.75f, 2.25f};
const std::vector<float> kWide5{-2.6f, -1.3f, 0, 1.3f, 2.6f};
const std::vector<float> kWide6{-3, -1.8f, -0.6f, 0.6f, 1.8f, 3};
}  // namespace

TEST_F(CreatorTubeTest, EveryRowShapeStandsWhereTheTablesPutIt) {
    struct Case {
        int tubes;
        int capacity;
        std::vector<Vec3> expected;
    };
    // Up to 4 tubes stand in one row, 5 to 12 in two with the odd one on top, and 13 or more in
    // three, where the upper two are equal and the bottom takes the rest. So 7 gives 4 and 3, and
    // 14 gives 5, 5 and 4. Capacity moves the rows only when there are two: 1.5 and -1.6 for 4
    // balls, 2.3 and -2.3 for 6.
    const std::vector<Case> cases = {
        {2, 4, Row(kNarrow2, 0)},
        {3, 4, Row(kNarrow3, 0)},
        {4, 4, Row(kNarrow4, 0)},
        {5, 3, Join(Row(kNarrow3, 1.5f), Row(kNarrow2, -1.5f))},
        {6, 4, Join(Row(kNarrow3, 1.5f), Row(kNarrow3, -1.6f))},
        {7, 5, Join(Row(kNarrow4, 2.0f), Row(kNarrow3, -2.0f))},
        {9, 6, Join(Row(kNarrow5, 2.3f), Row(kNarrow4, -2.3f))},
        {10, 4, Join(Row(kNarrow5, 1.5f), Row(kNarrow5, -1.6f))},
        {12, 4, Join(Row(kNarrow6, 1.5f), Row(kNarrow6, -1.6f))},
        {13, 4, Join(Join(Row(kWide5, 4.0f), Row(kWide5, 0.5f)), Row(kWide3, -3.0f))},
        {14, 5, Join(Join(Row(kWide5, 4.0f), Row(kWide5, 0.5f)), Row(kWide4, -3.0f))},
        {16, 3, Join(Join(Row(kWide6, 4.0f), Row(kWide6, 0.5f)), Row(kWide4, -3.0f))},
        {18, 6, Join(Join(Row(kWide6, 4.0f), Row(kWide6, 0.5f)), Row(kWide6, -3.0f))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.tubes << " tubes of capacity " << c.capacity);
        auto tubes = MakeTubes(c.tubes);
        creator.SortListTube(c.capacity, tubes);
        ExpectPositions(Positions(tubes), c.expected);
    }
}

// Checks symmetry and spacing rather than exact x values, so these rows have no table here.
TEST_F(CreatorTubeTest, RowsOfSevenAndEightAreCentredAndEvenlySpaced) {
    for (int n : {19, 22, 24}) {
        SCOPED_TRACE(n);
        auto tubes = MakeTubes(n);
        creator.SortListTube(4, tubes);
        const auto pos = Positions(tubes);
        // Rounds a third of n upwards: 19 gives rows of 7, 7 and 5, and 22 gives 8, 8 and 6. The
        // bottom row is thus checked at shorter lengths too.
        const int perRow = (n + 2) / 3;
        for (int row = 0; row < 3; ++row) {
            const int first = row * perRow;
            const int count = row < 2 ? perRow : n - 2 * perRow;
            EXPECT_NEAR(pos[first].x, -pos[first + count - 1].x, 1e-5f);
            const float step = pos[first + 1].x - pos[first].x;
            EXPECT_GT(step, 0.8f);
            for (int i = 1; i < count; ++i) EXPECT_NEAR(pos[first + i].x - pos[first + i - 1].x, step, 1e-5f);
        }
    }
}

// Each further ball adds 0.1 to the scale, starting from 0.34 for three.
TEST_F(CreatorTubeTest, HeightsFollowTheCapacity) {
    EXPECT_FLOAT_EQ(_CreatorTube::GetValueScaleHeightTubeToNumMaxBall(3), 0.34f);
    EXPECT_FLOAT_EQ(_CreatorTube::GetValueScaleHeightTubeToNumMaxBall(4), 0.44f);
    EXPECT_FLOAT_EQ(_CreatorTube::GetValueScaleHeightTubeToNumMaxBall(5), 0.54f);
    EXPECT_FLOAT_EQ(_CreatorTube::GetValueScaleHeightTubeToNumMaxBall(6), 0.64f);
}

// With a height of 0 for both rows, six tubes end up in pairs on the same three points. The direct
// call with capacity 2 sits inside the recording, so its message is among the two lines counted.
TEST_F(CreatorTubeTest, UnsupportedCapacityLogsAndPutsBothRowsOnOneLine) {
    auto tubes = MakeTubes(6);
    platform::Log::StartRecording();
    creator.SortListTube(7, tubes);
    EXPECT_EQ(_CreatorTube::GetValueScaleHeightTubeToNumMaxBall(2), 0.0f);
    const auto lines = platform::Log::StopRecording();
    ExpectPositions(Positions(tubes), Join(Row(kNarrow3, 0), Row(kNarrow3, 0)));
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& line : lines) EXPECT_NE(line.find("Value number max ball in the tube has not set yet"), std::string::npos);

    // One-row and three-row layouts do not read the capacity.
    auto many = MakeTubes(13);
    // Thirteen tubes make three rows and three make one. Capacity 0 has no height set, so a layout
    // that looked it up would leave a line in the log.
    platform::Log::StartRecording();
    creator.SortListTube(0, many);
    creator.SortListTube(0, MakeTubes(3));
    EXPECT_TRUE(platform::Log::StopRecording().empty());
}

// The tubes start at points that no row uses, so an untouched tube can be told from a placed one.
TEST_F(CreatorTubeTest, RowsOutsideTwoToEightAreLeftWhereTheyStand) {
    auto one = MakeTubes(1);
    one[0]->transform().set_position({0.3f, 0.7f, 0});
    platform::Log::StartRecording();
    creator.SortListTube(4, one);
    auto lines = platform::Log::StopRecording();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Can't create row has only tube"), std::string::npos);
    ExpectPositions(Positions(one), {{0.3f, 0.7f, 0}});

    // 25 tubes: rows of 9, 9 and 7; only the bottom row is placed.
    auto many = MakeTubes(25);
    // The two rows of nine account for the two log lines; the seven tubes from index 18 on still
    // get their bottom height.
    for (auto* t : many) t->transform().set_position({9, 9, 0});
    platform::Log::StartRecording();
    creator.SortListTube(4, many);
    EXPECT_EQ(platform::Log::StopRecording().size(), 2u);
    const auto pos = Positions(many);
    for (int i = 0; i < 18; ++i) EXPECT_EQ(pos[i], Vec3(9, 9, 0)) << i;
    for (int i = 18; i < 25; ++i) EXPECT_FLOAT_EQ(pos[i].y, -3.0f) << i;
}

TEST_F(CreatorTubeTest, ExtraTubeGoesWhereEveryEarlierTubeKeepsItsRow) {
    struct Case {
        int before;
        int expectedIndex;
        std::vector<Vec3> expected;  // the whole list after the insertion
    };
    // With 6 tubes in rows of 3 and 3, the extra one takes index 3, the end of the upper row, and
    // the old lower row moves to indices 4 to 6. With 5 tubes it fills the lower row at index 5.
    // Four tubes plus one stay in a single row of five, unlike a plain list of five, which splits
    // into 3 and 2.
    const std::vector<Case> cases = {
        {2, 2, Row(kNarrow3, 0)},
        {4, 4, Row(kNarrow5, 0)},
        {5, 5, Join(Row(kNarrow3, 1.5f), Row(kNarrow3, -1.6f))},
        {6, 3, Join(Row(kNarrow4, 1.5f), Row(kNarrow3, -1.6f))},
        {7, 7, Join(Row(kNarrow4, 1.5f), Row(kNarrow4, -1.6f))},
        {8, 4, Join(Row(kNarrow5, 1.5f), Row(kNarrow4, -1.6f))},
        {11, 11, Join(Row(kNarrow6, 1.5f), Row(kNarrow6, -1.6f))},
        {12, 12, Join(Join(Row(kWide5, 4.0f), Row(kWide5, 0.5f)), Row(kWide3, -3.0f))},
        {15, 15, Join(Join(Row(kWide6, 4.0f), Row(kWide6, 0.5f)), Row(kWide4, -3.0f))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.before << " tubes before the extra one");
        auto tubes = MakeTubes(c.before);
        const std::vector<_TubeFacade*> earlier = tubes;
        _TubeFacade* extra = MakeTube();
        // This form inserts the extra tube into the caller's list and returns its index, so the
        // untouched order is copied beforehand.
        EXPECT_EQ(creator.SortListTube(4, tubes, extra->gameObject()), c.expectedIndex);
        ASSERT_EQ(tubes.size(), earlier.size() + 1);
        EXPECT_EQ(tubes[c.expectedIndex], extra);
        // Taking the extra tube out and putting it back changes only the list of pointers; the
        // positions compared afterwards are still those the layout set.
        tubes.erase(tubes.begin() + c.expectedIndex);
        EXPECT_EQ(tubes, earlier);  // the others keep their order
        tubes.insert(tubes.begin() + c.expectedIndex, extra);
        ExpectPositions(Positions(tubes), c.expected);
    }
}

// The extra tube is made through the published container, whose services its tube receives.
class CreatorTubeExtraTubeTest : public BoardFixture {};

TEST_F(CreatorTubeExtraTubeTest, ExtraTubeIsBuiltUnderTheParentWithItsIdAndHeight) {
    // The body's x and z scales differ from 1 so that the check can show that only the height
    // changes: capacity 5 turns (0.8, 1, 2) into (0.8, 0.54, 2). The body must remain the first
    // child, since the check reads child 0.
    platform::Template prefab{"Board/Tube", [](platform::Scene& scene, platform::GameObject* parent) {
                                  platform::GameObject* tube = scene.CreateObject("tube", parent);
                                  scene.CreateObject("body", tube)->transform().set_localScale({0.8f, 1, 2});
                                  tube->AddComponent<_TubeFacade>();
                                  return tube;
                              }};
    _CreatorTube withPrefab(&prefab);
    platform::GameObject* root = engine.scene().CreateObject("level");

    platform::GameObject* added = withPrefab.GetTubeAdded(5, root, 8);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->parent(), root);
    EXPECT_EQ(added->GetChild(0)->transform().localScale(), Vec3(0.8f, 0.54f, 2));
    EXPECT_EQ(added->GetComponent<_TubeFacade>()->idTube(), 8);
    EXPECT_EQ(added->GetComponent<_TubeFacade>()->maxNumBallInTube(), 5);
}
