/*
 * Loads the ball and tube settings from JSON and compares the result with what was logged. The
 * shipped assets have to load without a single line, while a hand-written file with one rejected
 * and one absent field has to fall back field by field. Recording starts just before the loads and
 * stops right after them, so other log output stays out of the count.
 */
#include <gtest/gtest.h>

#include "board/_BallSettingsParam.h"
#include "board/_TubeSettingsParam.h"
#include "platform/core/Log.h"
#include "platform/save/TempFolder.h"

TEST(BoardSettingsParam, TheShippedBallAndTubeAssetsLoadWithoutAFallback) {
    platform::Log::StartRecording();
    const _BallSettingsParam ball = _BallSettingsParam::Load(_BallSettingsParam::AssetPath());
    const _TubeSettingsParam tube = _TubeSettingsParam::Load(_TubeSettingsParam::AssetPath());
    EXPECT_TRUE(platform::Log::StopRecording().empty());
    EXPECT_GT(ball.durationDropBall, 0);
    EXPECT_GT(tube.deltaRadiusBall, 0);
}

TEST(BoardSettingsParam, AValueOutOfRangeOrMissingKeepsItsBuiltInValueWithALineNamingFileAndField) {
    TempFolder folder;
    // -1 is rejected and durationDropBall is absent, so these two fall back; 0.5 and 2 are
    // accepted. That makes the two log lines expected below.
    TempFolder::WriteText(folder / "ball.json",
                          R"({"durationMoveUpBall": -1, "durationMoveBallToTube": 0.5, "numOverShotBall": 2})");
    platform::Log::StartRecording();
    const _BallSettingsParam ball = _BallSettingsParam::Load(folder / "ball.json");
    const std::vector<std::string> logged = platform::Log::StopRecording();
    // A default-constructed object carries the built-in values, so the expectations follow when a
    // default is changed.
    const _BallSettingsParam builtIn;
    EXPECT_EQ(ball.durationMoveUpBall, builtIn.durationMoveUpBall);
    EXPECT_EQ(ball.durationMoveBallToTube, 0.5f);
    EXPECT_EQ(ball.durationDropBall, builtIn.durationDropBall);
    EXPECT_EQ(ball.numOverShotBall, 2);
    ASSERT_EQ(logged.size(), 2u);
    // The search runs over all recorded lines, so the order of logging does not matter.
    for (const char* field : {"durationMoveUpBall", "durationDropBall"}) {
        bool named = false;
        for (const std::string& line : logged)
            named = named || (line.find(field) != std::string::npos && line.find("ball.json") != std::string::npos);
        EXPECT_TRUE(named) << field;
    }
}
