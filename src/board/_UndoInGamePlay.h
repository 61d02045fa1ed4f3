#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "board/_DataUndo.h"

class _BallFacade;
class _TubeFacade;

// The moves of the current level, last in first out, so the player can take them back one at a
// time. Only moves are stored; replaying one is the level controller's, reached through
// doActionUndo. Nothing here is saved.
class _UndoInGamePlay {
public:
    _UndoInGamePlay() { ResetDataUndo(); }

    void ResetDataUndo();
    void SetDataStackUndoWhenDropBall(int indexBallDrop, int indexPreviousTubeContainBall,
                                      int indexCurrentTubeContainBall);
    bool IsUndo() const { return !_dataUndoInGame.empty(); }
    // Removes and returns the latest move; only after IsUndo() was true.
    _DataUndo GetStepDataUndo();
    // Removes and returns the latest move once it is checked against the board: its ball is in
    // listBallInLevel and on top of the tube it went to, both tubes are in listTubeInLevel (by
    // idTube) and the tube it came from has room. A move that fails is refused with a log line
    // and the whole stack is emptied, leaving the board as it is. Nothing on an empty stack.
    std::optional<_DataUndo> GetStepDataUndoChecked(std::span<_BallFacade* const> listBallInLevel,
                                                    std::span<_TubeFacade* const> listTubeInLevel);
    size_t numStepUndo() const { return _dataUndoInGame.size(); }

    const std::function<void()>& doActionUndo() const { return _doActionUndo; }
    void set_doActionUndo(std::function<void()> action) { _doActionUndo = std::move(action); }

private:
    std::vector<_DataUndo> _dataUndoInGame;  // back is the latest move
    std::function<void()> _doActionUndo;
};
