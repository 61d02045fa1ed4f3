#pragma once
#include "board/_IdOfBall.h"
#include "platform/engine/Component.h"

// The component on every ball: its colour and its index in the level's ball list. Only what
// level building uses is here; the motions come with the board's own ball component.
class _BallFacade : public platform::Component {
public:
    _IdOfBall IdBall() const { return _idBall; }
    void set_IdBall(_IdOfBall value) { _idBall = value; }
    int indexBallInLevel() const { return _indexBallInLevel; }
    void set_indexBallInLevel(int value) { _indexBallInLevel = value; }

private:
    _IdOfBall _idBall = _IdOfBall::Ball1;
    int _indexBallInLevel = 0;
};
