#pragma once

#include "tools/content/_LevelBoard.h"
#include "tools/content/_LevelSolution.h"

// Finds a move list that wins a board under the tap rules, using only the board's own tubes
// (never the extra tube). A best-first search over boards with tube order ignored; a move
// carries as many balls of the top colour as fit, then is written out one ball per move.
class _LevelSolver {
public:
    explicit _LevelSolver(long maxBoardsExpanded = 300000);

    _LevelSolution Solve(const _LevelBoard& board) const;

private:
    long maxBoardsExpanded_;
};
