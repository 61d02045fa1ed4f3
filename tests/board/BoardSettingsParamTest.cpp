#include <gtest/gtest.h>

#include "board/_BallSettingsParam.h"
#include "board/_TubeSettingsParam.h"
#include "platform/core/Log.h"

TEST(BoardSettingsParam, TheShippedBallAndTubeAssetsLoadWithoutAFallback) {
    platform::Log::StartRecording();
    const _BallSettingsParam ball = _BallSettingsParam::Load(_BallSettingsParam::AssetPath());
    const _TubeSettingsParam tube = _TubeSettingsParam::Load(_TubeSettingsParam::AssetPath());
    EXPECT_TRUE(platform::Log::StopRecording().empty());
    EXPECT_GT(ball.durationDropBall, 0);
    EXPECT_GT(tube.deltaRadiusBall, 0);
}
