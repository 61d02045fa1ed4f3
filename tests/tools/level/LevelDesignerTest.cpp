/*
 * Checks how the level designer places tubes and balls, deals a random level and moves on to the
 * next one. The layout tests call _LevelDesigner directly on a bare level; the others go through
 * _ToolDesignLevel, which changes the _DesignScene it is given, so results are read from that
 * scene after the call. Complaints are looked for in the log, which has to be recording before the
 * call that writes them.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/Log.h"
#include "tools/level/LevelToolFixture.h"
#include "tools/level/_LevelDesigner.h"
#include "tools/level/_ToolDesignLevel.h"

namespace {
using platform::Vec2;

struct Layout {
    int tubes;
    int ballsPerTube;
    float height;
    std::vector<Vec2> positions;  // tube k's, in order
};

// The expected height is 0.08 plus 0.1 a ball: 4 balls give 0.48, 6 give 0.68. Three tubes make
// one row at y 0, while six or more make two rows at opposite heights, the larger half on top: 7
// is 4 above 3. Three in a row stand 1.4 apart, four stand 1.2 apart.
const Layout kLayouts[] = {
    {3, 4, 0.48f, {{-1.4f, 0}, {0, 0}, {1.4f, 0}}},
    {6, 5, 0.58f, {{-1.4f, 2}, {0, 2}, {1.4f, 2}, {-1.4f, -2}, {0, -2}, {1.4f, -2}}},
    {7, 3, 0.38f, {{-1.8f, 1.5f}, {-0.6f, 1.5f}, {0.6f, 1.5f}, {1.8f, 1.5f}, {-1.4f, -1.5f}, {0, -1.5f}, {1.4f, -1.5f}}},
    {8, 6, 0.68f, {{-1.8f, 2.3f}, {-0.6f, 2.3f}, {0.6f, 2.3f}, {1.8f, 2.3f}, {-1.8f, -2.3f}, {-0.6f, -2.3f}, {0.6f, -2.3f}, {1.8f, -2.3f}}},
};

class LevelDesignerTest : public LevelToolFixture {
protected:
    _DesignScene scene;
    // Built from scene, so it has to be declared after it.
    _LevelDesigner designer{scene, 0.5f};
};
}  // namespace

TEST_F(LevelDesignerTest, TubesStandInOneOrTwoRowsByCount) {
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.tubes);
        _DesignLevel level;
        designer.CreateListTube(layout.tubes, layout.ballsPerTube, level);
        ASSERT_EQ(level.tubes.size(), layout.positions.size());
        for (std::size_t k = 0; k < level.tubes.size(); ++k) {
            EXPECT_EQ(level.tubes[k].name, "tube_" + std::to_string(k));
            EXPECT_EQ(level.tubes[k].idTube, static_cast<int>(k));
            EXPECT_FLOAT_EQ(level.tubes[k].heightBody, layout.height);
            EXPECT_FLOAT_EQ(level.tubes[k].position.x, layout.positions[k].x);
            EXPECT_FLOAT_EQ(level.tubes[k].position.y, layout.positions[k].y);
        }
    }
}

// A row the table has no places for stays where its tubes were made, with the row error.
TEST_F(LevelDesignerTest, RowsOutsideTheTableAreLeftUnplaced) {
    _DesignLevel level;
    platform::Log::StartRecording();
    designer.CreateListTube(1, 4, level);
    EXPECT_TRUE(platform::Log::RecordedContains("Can't create row has only tube"));
    platform::Log::StopRecording();
    // The tube exists even though the row was refused; only its position keeps the default.
    EXPECT_EQ(level.tubes[0].position, Vec2());  // a row of one
}

// The deal: distinct colours, each tube full or empty, exactly the empty tubes asked for, and
// every ball in a column centred on its tube.
TEST_F(LevelDesignerTest, RandomLevelDealsDistinctColoursIntoFullTubes) {
    // The deal is random, so the rules are checked over several deals.
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        _DesignScene design;
        // The first three come back in the checks below: 4 colours, 2 empty tubes, 5 balls in a
        // full tube.
        design.settings = {4, 2, 5, 0};
        _ToolDesignLevel(design, folder, 0.5f).RandomLevel();
        const _DesignLevel& level = *design.FirstActiveLevel();
        EXPECT_EQ(level.name, "Level_Testing");
        EXPECT_EQ(design.playerStateNumMaxBallInTube, 5);
        EXPECT_TRUE(design.looseBalls.empty());
        std::set<int> colours;
        int empty = 0;
        for (const _DesignTube& tube : level.tubes) {
            EXPECT_EQ(tube.parentListBall.name, "ParentListBall_" + tube.name);
            const auto& balls = tube.parentListBall.balls;
            EXPECT_TRUE(balls.empty() || balls.size() == 5u);
            empty += balls.empty();
            for (std::size_t i = 0; i < balls.size(); ++i) {
                colours.insert(static_cast<int>(balls[i].IdBall));
                EXPECT_FLOAT_EQ(balls[i].position.x, tube.position.x);
                // Five balls 0.5 apart span 2, so the lowest lies 1 below the tube's centre and
                // the highest 1 above. The 1.0 holds for five balls only.
                EXPECT_FLOAT_EQ(balls[i].position.y, tube.position.y - 1.0f + 0.5f * static_cast<float>(i));
            }
        }
        EXPECT_EQ(empty, 2);
        EXPECT_EQ(colours.size(), 4u);
    }
}

// Next reads the number out of the level's name; reload checks each tube against the balls
// per tube and lays out even the tubes it complains of.
TEST_F(LevelDesignerTest, NextFollowsTheNameAndReloadChecksTheCount) {
    _DesignScene design;
    design.settings._numMaxBallInATube = 4;
    design.levels.push_back(Level("Level_Testing", {{0, 0, 0}, {1, 1, 1}, {}}));
    // The tool works on design itself, so the edits made to design further down are seen by its
    // next call.
    _ToolDesignLevel tool(design, folder, 0.5f);
    platform::Log::StartRecording();
    EXPECT_FALSE(tool.CreateNextLevel());
    EXPECT_TRUE(platform::Log::RecordedContains("has no level number"));

    // Five balls against the limit of 4 set above: Next still loads the level, and the reload
    // below has something to complain of.
    ASSERT_TRUE(folder.WriteTemplate(_DesignFolder::kLevels, 5, Level("Level_5", {{2, 2, 2, 2, 2}, {}}), false));
    // The number is read in spite of the "(Clone)" suffix: 4 leads to template 5.
    design.levels[0].name = "Level_4(Clone)";
    ASSERT_TRUE(tool.CreateNextLevel());
    EXPECT_FALSE(design.levels[0].active);
    ASSERT_EQ(design.FirstActiveLevel()->name, "Level_5(Clone)");

    // A name that differs from the tube's index 0 shows that the complaint uses the name.
    design.FirstActiveLevel()->tubes[0].name = "tube_2";
    EXPECT_FALSE(tool.ReloadLevel());
    EXPECT_TRUE(platform::Log::RecordedContains("ball numbers are larger than allowed in tube_2"));
    platform::Log::StopRecording();
    const auto& balls = design.FirstActiveLevel()->tubes[0].parentListBall.balls;
    // Laid out although the reload returned false: the five balls run from -0.5 to 1.5, around
    // 0.5.
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(balls[i].position.y, 0.5f - 1.0f + 0.5f * static_cast<float>(i));
}
