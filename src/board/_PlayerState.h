#pragma once
#include "platform/engine/Component.h"

// What the player has in hand. Only the capacity of the current level's tubes is here; the
// selection and the level start come with the board's own selection state.
class _PlayerState : public platform::Component {
public:
    int numMaxBallInTube() const { return _numMaxBallInTube; }
    void set_numMaxBallInTube(int value) { _numMaxBallInTube = value; }

private:
    int _numMaxBallInTube = 0;
};
