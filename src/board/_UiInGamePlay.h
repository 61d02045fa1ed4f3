#pragma once
#include "platform/engine/Component.h"

// The in-game heads-up display (stand-in: the level caption).
class _UiInGamePlay : public platform::Component {
public:
    // Shows the 0-based level number to the player as number + 1.
    void SetTextNumLevel(int numLevel) { _numLevelShown = numLevel + 1; }
    int numLevelShown() const { return _numLevelShown; }

private:
    int _numLevelShown = 0;
};
