#pragma once
#include <vector>

#include "tools/content/_LevelMove.h"

// What the solver found for one board.
struct _LevelSolution {
    enum class Status {
        Solved,      // moves wins the board
        Unsolvable,  // every reachable board was searched without a win
        GaveUp,      // the search budget ran out first
    };

    Status status = Status::GaveUp;
    std::vector<_LevelMove> moves;  // one ball per move
    long boardsExpanded = 0;
};
