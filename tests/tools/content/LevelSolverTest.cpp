/*
 * Covers the three outcomes of the level solver: solved, unsolvable and gave up. A solution is not
 * compared with a fixed list of moves but replayed on a copy of the start board, so a solver that
 * finds another valid route still passes.
 */
#include <gtest/gtest.h>

#include "tools/content/_LevelSolver.h"

using Status = _LevelSolution::Status;

TEST(LevelSolverTest, SolvesKnownBoardsWithMovesThatWinUnderTheTapRules) {
    const _LevelBoard boards[] = {
        _LevelBoard(4, {{0, 1, 0, 1}, {1, 0, 1, 0}, {}, {}}),
        _LevelBoard(3, {{0, 1, 0}, {1, 0, 1}, {}}),  // one empty tube is enough here
        _LevelBoard(3, {{2, 1}, {0, 1, 2}, {0, 0, 2}, {1}}),  // free space spread, no empty tube
        _LevelBoard(6, {{0, 1, 2, 3, 4, 5}, {5, 4, 3, 2, 1, 0}, {1, 0, 3, 2, 5, 4},
                        {4, 5, 0, 1, 2, 3}, {2, 3, 4, 5, 0, 1}, {3, 2, 5, 4, 1, 0}, {}, {}}),
    };
    for (const _LevelBoard& start : boards) {
        const _LevelSolution solution = _LevelSolver().Solve(start);
        ASSERT_EQ(solution.status, Status::Solved);
        _LevelBoard board = start;
        EXPECT_TRUE(board.Replay(solution.moves));
        EXPECT_TRUE(board.IsWon());
        // In a finished board no ball may be left in a partly filled tube.
        for (int t = 0; t < board.tubeCount(); ++t)
            EXPECT_TRUE(board.tube(t).empty() || board.IsTubeComplete(t)) << "tube " << t;
    }
}

TEST(LevelSolverTest, WonBoardNeedsNoMoves) {
    const _LevelSolution solution = _LevelSolver().Solve(_LevelBoard(4, {{2, 2, 2, 2}, {}}));
    EXPECT_EQ(solution.status, Status::Solved);
    EXPECT_TRUE(solution.moves.empty());
}

TEST(LevelSolverTest, ReportsUnsolvableBoards) {
    // The second board has three balls of each colour, so counting cannot rule it out and the
    // search must run dry. In the third, two 0s and three 1s can never fill a tube of four.
    const _LevelBoard boards[] = {
        _LevelBoard(3, {{0, 1, 0}, {1, 0, 1}}),                  // no move at all
        _LevelBoard(3, {{1, 0, 2}, {1, 2, 0}, {1, 0, 2}, {}}),   // every line of play jams
        _LevelBoard(4, {{0, 0, 1}, {1, 1}, {}}),                 // colours that cannot fill a tube
    };
    for (const _LevelBoard& board : boards) EXPECT_EQ(_LevelSolver().Solve(board).status, Status::Unsolvable);
}

TEST(LevelSolverTest, SpentBudgetIsNotReportedAsUnsolvable) {
    const _LevelBoard board(4, {{0, 1, 2, 3}, {3, 2, 1, 0}, {1, 0, 3, 2}, {2, 3, 0, 1}, {}, {}});
    // A budget of 1 runs out before this board is settled. That proves nothing about the board, so
    // the status must differ from Unsolvable and no partial move list may be returned.
    const _LevelSolution solution = _LevelSolver(1).Solve(board);
    EXPECT_EQ(solution.status, Status::GaveUp);
    EXPECT_TRUE(solution.moves.empty());
}
