/*
 * Checks the timing, sounds and final places of ball motions on a board stepped frame by frame.
 * Most tests start with "AB" in tube 0, where balls[1] is B, the top ball that a tap lifts.
 * Durations come from the fixture's ball settings, with a few frames of slack for stepping.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"

namespace {
class BoardBallMotion : public BoardFixture {
protected:
    // Steps frame by frame until the drop sound has played count times; the seconds it took.
    double SecondsUntilDropSounds(int count) {
        const double start = engine.time().time();
        // Gives up after 300 frames, five seconds at 60 a second, so a missing sound fails the
        // caller's check instead of hanging.
        for (int frame = 0; frame < 300 && Played("dropBall") < count; ++frame) harness.StepFrame();
        return engine.time().time() - start;
    }

    static constexpr double kFrame = 1.0 / 60.0;
};
}  // namespace

TEST_F(BoardBallMotion, AMoveTravelsThenDropsAndPlaysOnlyTheDropSoundAtItsEnd) {
    BuildBoard({"AB", "", "", ""});
    Tap(0);
    Settle();
    Tap(2);
    // The lift has settled by now, so the time covers just the travel and the drop.
    const double seconds = SecondsUntilDropSounds(1);
    EXPECT_NEAR(seconds, ballParam.durationMoveBallToTube + ballParam.durationDropBall, 2.5 * kFrame);
    EXPECT_EQ(Played("dropBall"), 1);
    EXPECT_EQ(Played("choosingBall"), 1);
    EXPECT_FALSE(balls[1]->IsMoving());
    EXPECT_EQ(balls[1]->myTrf().position().z, 0);
    ExpectBallsDrawnWhereTheyBelong();
}

TEST_F(BoardBallMotion, ADropBackFallsStraightDownWithTheDropSound) {
    BuildBoard({"AB", "", "", ""});
    Tap(0);
    Settle();
    Tap(0);
    harness.StepFrames(6);
    EXPECT_NEAR(balls[1]->myTrf().position().x, kTubeX[0], 1e-5);
    // The six frames already stepped belong to the drop, so they are added back.
    EXPECT_NEAR(SecondsUntilDropSounds(1) + 6 * kFrame, ballParam.durationDropBall, 2.5 * kFrame);
    ExpectBallsDrawnWhereTheyBelong();
}

TEST_F(BoardBallMotion, ADropCutShortByANewLiftPlaysNoDropSound) {
    BuildBoard({"AB", "", "", ""});
    Tap(0);
    Settle();
    Tap(0);
    harness.StepFrames(5);
    Tap(0);
    Settle();
    // Waits on after the ball is at rest, so a late sound from the cancelled drop would be caught.
    harness.StepSeconds(0.5);
    EXPECT_EQ(Played("dropBall"), 0);
    EXPECT_EQ(Lifted(), "B@0");
    ExpectBallsDrawnWhereTheyBelong();
}

TEST_F(BoardBallMotion, ATravelCutShortByALiftAtItsNewTubeEndsOverThatTube) {
    BuildBoard({"AB", "", "", ""});
    Tap(0);
    Tap(3);
    harness.StepFrames(6);
    // B is listed in tube 3 from the moment of the move, so this tap lifts it there in mid-travel.
    Tap(3);
    Settle();
    EXPECT_EQ(Played("dropBall"), 0);
    EXPECT_EQ(Lifted(), "B@3");
    ExpectBallsDrawnWhereTheyBelong();
}

TEST_F(BoardBallMotion, AnUndoLiftsPausesThenTravelsAndDropsWithOnlyTheDropSound) {
    BuildBoard({"AB", "", "", ""});
    Tap(0);
    Tap(1);
    Settle();
    const int soundsBefore = static_cast<int>(services.audio.plays().size());
    ReplayUndo();
    // The lists change at once; the motion follows them.
    EXPECT_EQ(Lists(), "AB|||");

    // Stops two frames short of the full rise, when the ball must not have started sideways.
    harness.StepSeconds(ballParam.durationMoveUpBall - 2 * kFrame);
    EXPECT_NEAR(balls[1]->myTrf().position().x, kTubeX[1], 1e-5) << "still rising at the tube it was in";
    EXPECT_GT(balls[1]->myTrf().position().y, HeadY() - 0.1f);

    // The first move already played the sound once, so the undo's drop is the second.
    const double seconds = SecondsUntilDropSounds(2);
    EXPECT_NEAR(seconds + ballParam.durationMoveUpBall - 2 * kFrame,
                ballParam.durationMoveUpBall + ballParam.durationMoveBallToTube + ballParam.durationDropBall,
                3.5 * kFrame);
    EXPECT_EQ(static_cast<int>(services.audio.plays().size()), soundsBefore + 1);
    Settle();
    ExpectBallsDrawnWhereTheyBelong();
}

TEST_F(BoardBallMotion, SnappingEndsAMotion) {
    BuildBoard({"AB", "", "", ""});
    Tap(0);
    Tap(1);
    harness.StepFrames(3);
    balls[1]->SetPosBallByTransform({0.25f, -3});
    EXPECT_FALSE(balls[1]->IsMoving());
    // One more second would let a motion that was still running move the ball or play its sound.
    harness.StepSeconds(1);
    EXPECT_EQ(balls[1]->myTrf().position(), platform::Vec3(0.25f, -3, 1));
    EXPECT_EQ(Played("dropBall"), 0);
}
