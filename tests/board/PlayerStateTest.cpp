/*
 * Exercises the player state on a fixture-built board: nothing starts lifted, and the forced drop
 * used when a tube is added returns the ball without an undo record.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"

namespace {
class BoardPlayerState : public BoardFixture {};
}  // namespace

TEST_F(BoardPlayerState, OneTouchAtATimeAndNothingLiftedOnceCreated) {
    EXPECT_FALSE(engine.input().multiTouchEnabled());
    EXPECT_EQ(Lifted(), "-");
}

TEST_F(BoardPlayerState, DroppingTheLiftedBallForTheExtraTubeSendsItHomeWithoutARecord) {
    BuildBoard({"AB", "C", "", ""});
    EXPECT_FALSE(playerState->DropBallWhenAddTube());

    Tap(0);
    // Sound count after the lift; the later comparison shows the forced drop adds no second one.
    const int choosing = Played("choosingBall");
    EXPECT_TRUE(playerState->DropBallWhenAddTube());
    EXPECT_EQ(Lifted(), "-");
    EXPECT_EQ(Lists(), "AB|C||");
    EXPECT_FALSE(undo->IsUndo());
    Settle();
    EXPECT_EQ(Played("choosingBall"), choosing);
    EXPECT_EQ(Played("dropBall"), 1);
    ExpectBallsDrawnWhereTheyBelong();
}
