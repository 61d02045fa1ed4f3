#pragma once

// One recorded move: the ball (its index in the level's ball list) and the tubes it went
// from and to, named by their idTube.
struct _DataUndo {
    int indexBall = 0;
    int indexPreviousTubeContainBall = 0;
    int indexCurrentTubeContainBall = 0;

    bool operator==(const _DataUndo&) const = default;
};
