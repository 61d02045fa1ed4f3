/*
 * Pins down the tap rules of the level board: which single moves are allowed, what a move changes,
 * when the board is won and how a replay ends. Tubes are written bottom to top, so the last number
 * in a list is the ball that moves.
 */
#include <gtest/gtest.h>

#include "tools/content/_LevelBoard.h"

namespace {
// Capacity 3: tube 0 [a b], 1 [b b b] complete, 2 empty, 3 [a b a] full and mixed, 4 [b].
_LevelBoard SampleBoard() { return _LevelBoard(3, {{0, 1}, {1, 1, 1}, {}, {0, 1, 0}, {1}}); }

struct MoveCase {
    const char* what;
    _LevelMove move;
    bool allowed;
};
}  // namespace

TEST(LevelBoardTest, TapRulesTable) {
    const MoveCase cases[] = {
        {"onto its own colour with room", {0, 4}, true},
        {"into an empty tube", {3, 2}, true},
        {"onto another colour", {3, 4}, false},
        {"onto a full tube", {4, 3}, false},
        {"out of a complete tube", {1, 2}, false},
        {"onto a complete tube", {0, 1}, false},
        {"out of an empty tube", {2, 0}, false},
        {"back onto the same tube", {0, 0}, false},
        {"from a tube that is not there", {5, 2}, false},
        {"to a tube that is not there", {0, -1}, false},
    };
    for (const MoveCase& c : cases) {
        // An allowed move changes the board, so each case starts from a new one. CanMove is asked
        // first, and Move must then give the same answer.
        _LevelBoard board = SampleBoard();
        EXPECT_EQ(board.CanMove(c.move), c.allowed) << c.what;
        EXPECT_EQ(board.Move(c.move), c.allowed) << c.what;
    }
}

TEST(LevelBoardTest, MoveCarriesOneBallAndWinNeedsFullTubes) {
    _LevelBoard board(3, {{0, 1, 1}, {1}, {0, 0}});
    EXPECT_FALSE(board.IsWon());
    ASSERT_TRUE(board.Move({0, 1}));
    EXPECT_EQ(board.tube(0), (_LevelBoard::Tube{0, 1}));
    EXPECT_EQ(board.tube(1), (_LevelBoard::Tube{1, 1}));
    EXPECT_FALSE(board.IsWon()) << "one-colour tubes below capacity are not complete";
    // From [0 1], [1 1], [0 0], the first move completes tube 1 and the second completes tube 2,
    // leaving tube 0 empty.
    EXPECT_TRUE(board.Replay({{0, 1}, {0, 2}}));
    EXPECT_TRUE(board.IsWon());
}

TEST(LevelBoardTest, ReplayStopsAtTheFirstRefusedMove) {
    _LevelBoard board(3, {{0, 1}, {1}, {}});
    // The second move would put a 0 onto a 1 and is refused. The third would be legal, so an empty
    // tube 2 proves that the replay stopped, while tube 0 shows that the first move is kept.
    EXPECT_FALSE(board.Replay({{0, 1}, {0, 1}, {1, 2}}));
    EXPECT_EQ(board.tube(0), (_LevelBoard::Tube{0}));
    EXPECT_TRUE(board.tube(2).empty());
}
