/*
 * Gives each call its own _LevelSolverSearch, so solves share nothing but the budget.
 */
#include "tools/content/_LevelSolver.h"

#include "tools/content/_LevelSolverSearch.h"

_LevelSolver::_LevelSolver(long maxBoardsExpanded) : maxBoardsExpanded_(maxBoardsExpanded) {}

_LevelSolution _LevelSolver::Solve(const _LevelBoard& board) const {
    return _LevelSolverSearch(board, maxBoardsExpanded_).Run();
}
