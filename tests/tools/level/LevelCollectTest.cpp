#include <gtest/gtest.h>

#include "tools/level/LevelToolFixture.h"

using LevelCollectTest = LevelToolFixture;

// Every accepted template is collected, in number order, past a gap in the numbers; a range
// asked for with a number missing is refused and the scene file is left as it was.
TEST_F(LevelCollectTest, CollectTakesEveryTemplatePastAGap) {
    for (int n : {0, 1, 3, 10})
        ASSERT_TRUE(folder.WriteTemplate(_DesignFolder::kLevels, n, Level("Level_" + std::to_string(n), {{0, 0, 1}, {1, 1, 0}, {}}), false));
    ASSERT_TRUE(tool.Collect(std::nullopt, std::nullopt));
    std::vector<std::string> names;
    for (const _DesignLevel& level : Scene().converterLevels) names.push_back(level.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Level_0", "Level_1", "Level_3", "Level_10"}));

    ASSERT_TRUE(tool.Collect(2, std::nullopt));
    EXPECT_EQ(Scene().converterLevels.size(), 2u);
    const _DesignScene before = Scene();
    EXPECT_FALSE(tool.Collect(0, 3));
    EXPECT_EQ(Scene(), before);
}

// Random and Next hide every level object of the scene, those under the converter too.
TEST_F(LevelCollectTest, RandomAndNextHideTheCollectedLevelsToo) {
    for (int n : {0, 1})
        ASSERT_TRUE(folder.WriteTemplate(_DesignFolder::kLevels, n, Level("Level_" + std::to_string(n), {{0, 0, 1}, {1, 1, 0}, {}}), false));
    ASSERT_TRUE(tool.Collect(std::nullopt, std::nullopt));
    ASSERT_TRUE(tool.Random({2, 1, 3}));
    for (const _DesignLevel& level : Scene().converterLevels) EXPECT_FALSE(level.active) << "random, " << level.name;
    EXPECT_TRUE(Scene().levels.back().active);

    ASSERT_TRUE(tool.Collect(std::nullopt, std::nullopt));
    _DesignScene scene = Scene();
    scene.levels.back().name = "Level_0";
    ASSERT_TRUE(scene.Save(folder.ScenePath()));
    ASSERT_TRUE(tool.Next());
    const _DesignScene after = Scene();
    for (const _DesignLevel& level : after.converterLevels) EXPECT_FALSE(level.active) << "next, " << level.name;
    EXPECT_EQ(after.levels.back().name, "Level_1(Clone)");
    EXPECT_TRUE(after.levels.back().active);
}
