/*
 * Keeps the level's moves as a stack: a drop pushes one, and an undo pops the latest. The checked
 * way of popping tests the move against the balls and tubes on the board and empties the stack if
 * it does not fit. Moving the ball is left to the caller.
 */
#include "board/_UndoInGamePlay.h"

#include <cassert>

#include "board/_BallFacade.h"
#include "board/_TubeFacade.h"
#include "platform/core/Log.h"

namespace {
// Searches by idTube, since a tube's number need not be its position in the list. Null entries are
// skipped, and an unknown number gives null.
_TubeFacade* FindTube(std::span<_TubeFacade* const> listTube, int idTube) {
    for (_TubeFacade* tube : listTube)
        if (tube && tube->idTube() == idTube) return tube;
    return nullptr;
}

// Why the move cannot be replayed on this board; empty when it can.
const char* ProblemOf(const _DataUndo& step, std::span<_BallFacade* const> listBall,
                      std::span<_TubeFacade* const> listTube) {
    // The range tests come first so that the list is indexed only with a valid position; an empty
    // slot counts as a missing ball.
    if (step.indexBall < 0 || static_cast<size_t>(step.indexBall) >= listBall.size() || !listBall[step.indexBall])
        return "its ball is not in the level";
    const _TubeFacade* current = FindTube(listTube, step.indexCurrentTubeContainBall);
    const _TubeFacade* previous = FindTube(listTube, step.indexPreviousTubeContainBall);
    if (!current || !previous) return "a tube it names is not in the level";
    const auto& balls = current->listBallCurrentTube();
    // The empty test must precede back(), which needs an element.
    if (balls.empty() || balls.back().get() != listBall[step.indexBall]) return "its ball is not on top of its tube";
    // The number of ball positions is the tube's capacity: with 4 positions, 3 balls leave room
    // and 4 do not.
    if (previous->listBallCurrentTube().size() >= previous->listPosBall().size())
        return "the tube it came from has no room";
    return "";
}
}  // namespace

void _UndoInGamePlay::ResetDataUndo() { _dataUndoInGame = {}; }

void _UndoInGamePlay::SetDataStackUndoWhenDropBall(int indexBallDrop, int indexPreviousTubeContainBall,
                                                   int indexCurrentTubeContainBall) {
    _dataUndoInGame.push_back({indexBallDrop, indexPreviousTubeContainBall, indexCurrentTubeContainBall});
}

_DataUndo _UndoInGamePlay::GetStepDataUndo() {
    assert(IsUndo() && "an undo step was taken from an empty stack");
    // Where asserts are compiled out, an empty stack yields a default move that the caller cannot
    // tell from a real one.
    if (!IsUndo()) return {};
    const _DataUndo step = _dataUndoInGame.back();
    _dataUndoInGame.pop_back();
    return step;
}

std::optional<_DataUndo> _UndoInGamePlay::GetStepDataUndoChecked(std::span<_BallFacade* const> listBallInLevel,
                                                                 std::span<_TubeFacade* const> listTubeInLevel) {
    if (!IsUndo()) return std::nullopt;
    const _DataUndo step = GetStepDataUndo();
    const std::string problem = ProblemOf(step, listBallInLevel, listTubeInLevel);
    if (problem.empty()) return step;
    platform::Log::Error(platform::Cat("undo: the move of ball ", step.indexBall, " from tube ",
                                       step.indexPreviousTubeContainBall, " to tube ", step.indexCurrentTubeContainBall,
                                       " is refused: ", problem, "; every recorded move is dropped"));
    // Older moves assume the later ones were undone first, so once one is refused the rest cannot
    // be relied on.
    ResetDataUndo();
    return std::nullopt;
}
