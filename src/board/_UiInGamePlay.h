#pragma once
#include "platform/engine/Component.h"

// The in-game heads-up display: here only the entry point the canvas calls once it knows its scale,
// and the level caption.
class _UiInGamePlay : public platform::Component {
public:
    // Shows the 0-based level number to the player as number + 1.
    void SetTextNumLevel(int numLevel) { _numLevelShown = numLevel + 1; }
    int numLevelShown() const { return _numLevelShown; }

    // Sets up the flying-coin effect for the canvas scale.
    void SetPosCoinsAgainFollowScaleCanvas(float valueScale) { (void)valueScale; }

private:
    int _numLevelShown = 0;
};
