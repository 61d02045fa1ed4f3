/*
 * Checks the stack of undoable moves, first on its own and then on small boards built from
 * strings. A pair of taps that moves a ball pushes a step holding the ball, the tube it left and
 * the tube it went to, and ReplayUndo takes the newest step back. GetStepDataUndoChecked compares
 * a step with the present balls and tubes before handing it out, and a step that does not fit
 * takes the older ones down with it.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "platform/core/Log.h"

namespace {
class BoardUndoStack : public BoardFixture {};
}  // namespace

TEST(BoardUndoRecords, LastMoveComesBackFirstAndResetDropsEverything) {
    _UndoInGamePlay undo;
    EXPECT_FALSE(undo.IsUndo());
    undo.SetDataStackUndoWhenDropBall(1, 0, 2);
    undo.SetDataStackUndoWhenDropBall(5, 3, 1);
    undo.SetDataStackUndoWhenDropBall(7, 2, 4);
    EXPECT_EQ(undo.GetStepDataUndo(), (_DataUndo{7, 2, 4}));
    EXPECT_EQ(undo.GetStepDataUndo(), (_DataUndo{5, 3, 1}));
    EXPECT_EQ(undo.GetStepDataUndo(), (_DataUndo{1, 0, 2}));
    EXPECT_FALSE(undo.IsUndo());

    for (int i = 0; i < 1000; ++i) undo.SetDataStackUndoWhenDropBall(i, 0, 1);
    EXPECT_EQ(undo.numStepUndo(), 1000u);
    undo.ResetDataUndo();
    EXPECT_FALSE(undo.IsUndo());
}

TEST_F(BoardUndoStack, MovesAreUndoneLastFirstUntilTheBoardIsBackAtItsStart) {
    BuildBoard({"AB", "C", "", ""});
    // Taps work in pairs, lift then drop: B goes from tube 0 to 2, C from 1 to 3, then A from 0 to
    // 1. The order matters, because A is free to move once B has left, and tube 1 can take it once
    // C has gone.
    for (int tap : {0, 2, 1, 3, 0, 1}) Tap(tap);
    EXPECT_EQ(Lists(), "|A|B|C");
    ASSERT_EQ(undo->numStepUndo(), 3u);

    ReplayUndo();
    EXPECT_EQ(Lists(), "A||B|C");
    ReplayUndo();
    ReplayUndo();
    EXPECT_EQ(Lists(), "AB|C||");
    EXPECT_FALSE(undo->IsUndo());
    // A fourth undo on an empty stack must leave the board as it is.
    ReplayUndo();
    EXPECT_EQ(Lists(), "AB|C||");
    Settle();
    ExpectBallsDrawnWhereTheyBelong();
}

TEST_F(BoardUndoStack, LiftsDropsBackAndRefusedMovesRecordNothingAndAnUndoWaitsForTheLiftedBall) {
    BuildBoard({"AB", "C", "", ""});
    // B is lifted, dropped back and lifted again, then refused by tube 1 because C lies on top
    // there. That last tap lifts C instead, so the next tap moves C to tube 2 and the one after
    // lifts B.
    for (int tap : {0, 0, 0, 1}) Tap(tap);
    EXPECT_FALSE(undo->IsUndo());
    Tap(2);
    Tap(0);
    ASSERT_EQ(undo->numStepUndo(), 1u);
    ReplayUndo();
    EXPECT_EQ(undo->numStepUndo(), 1u);
    EXPECT_EQ(Lifted(), "B@0");
}

TEST_F(BoardUndoStack, AMoveThatNoLongerFitsTheBoardIsRefusedWithALogLineAndTheStackEmptied) {
    struct Case {
        const char* why;
        std::vector<std::string> board;
        _DataUndo step;
    };
    // Balls are numbered in tube order, bottom first.
    const Case cases[] = {
        {"ball index past the level", {"AB", "C", "", ""}, {3, 0, 1}},
        {"negative ball index", {"AB", "C", "", ""}, {-1, 0, 1}},
        {"tube it went to is unknown", {"AB", "C", "", ""}, {2, 0, 7}},
        {"tube it came from is unknown", {"AB", "C", "", ""}, {2, 7, 1}},
        {"ball is not on top of its tube", {"AB", "C", "", ""}, {0, 2, 0}},
        {"ball is in another tube", {"AB", "C", "", ""}, {2, 1, 0}},
        {"tube it came from is full", {"AAAB", "C", "", ""}, {4, 0, 1}},
    };
    for (const Case& c : cases) {
        BuildBoard(c.board);
        const std::string before = Lists();
        // This older step fits the first boards, so an empty stack afterwards shows that
        // everything was dropped and not just the refused step on top.
        undo->SetDataStackUndoWhenDropBall(2, 0, 1);
        undo->SetDataStackUndoWhenDropBall(c.step.indexBall, c.step.indexPreviousTubeContainBall,
                                           c.step.indexCurrentTubeContainBall);
        platform::Log::StartRecording();
        EXPECT_FALSE(undo->GetStepDataUndoChecked(balls, tubes)) << c.why;
        const std::vector<std::string> logged = platform::Log::StopRecording();
        ASSERT_EQ(logged.size(), 1u) << c.why;
        EXPECT_NE(logged[0].find("undo"), std::string::npos) << logged[0];
        EXPECT_FALSE(undo->IsUndo()) << c.why;
        EXPECT_EQ(Lists(), before) << c.why;
    }
}

TEST_F(BoardUndoStack, AMoveThatFitsTheBoardIsHandedOut) {
    BuildBoard({"AB", "C", "", ""});
    undo->SetDataStackUndoWhenDropBall(2, 0, 1);
    EXPECT_EQ(undo->GetStepDataUndoChecked(balls, tubes), (_DataUndo{2, 0, 1}));
    EXPECT_FALSE(undo->GetStepDataUndoChecked(balls, tubes));
}
