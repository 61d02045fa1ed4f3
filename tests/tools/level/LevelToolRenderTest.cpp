#include <gtest/gtest.h>

#include "platform/backend/PngCodec.h"
#include "tools/level/LevelToolFixture.h"

using LevelToolRenderTest = LevelToolFixture;

// The scene's shown level is drawn off-screen: its balls where they stand, nothing for a hidden
// level.
TEST_F(LevelToolRenderTest, RenderDrawsTheActiveLevelsBalls) {
    _DesignScene scene;
    scene.levels.push_back(Level("Level_Testing", {{0, 0, 0}, {}, {}}));
    scene.levels[0].tubes[0].position = {-1.5f, 0};  // its middle ball stands there
    scene.levels[0].tubes[0].SetPosListBallInTubeWhenDesignLevel(0.6f);
    ASSERT_TRUE(scene.Save(folder.ScenePath()));
    const std::filesystem::path png = design / "shown.png";
    ASSERT_TRUE(tool.Render(png));
    const auto shown = platform::PngCodec::Load(png);
    ASSERT_TRUE(shown);
    // 540 x 960 pixels over 10 world units of height: x -1.5 is 144 pixels left of the centre;
    // the ball's body is sampled beside its centre mark.
    const int ballX = 270 - 144 + 13, ballY = 480 + 13;
    const platform::Rgba8 ball = shown->at(ballX, ballY);
    const platform::Rgba8 empty = shown->at(270 + 144, 480 + 288);
    EXPECT_GT(ball.r, 100);  // colour 0 is red
    EXPECT_LT(ball.g, ball.r / 2);
    EXPECT_LT(empty.r + empty.g + empty.b, 30);

    scene.levels[0].active = false;
    ASSERT_TRUE(scene.Save(folder.ScenePath()));
    ASSERT_TRUE(tool.Render(png));
    const platform::Rgba8 hidden = platform::PngCodec::Load(png)->at(ballX, ballY);
    EXPECT_LT(hidden.r + hidden.g + hidden.b, 30);
}
