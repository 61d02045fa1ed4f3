#pragma once
#include "platform/engine/Component.h"

// The in-game heads-up display: here only the entry point the canvas calls once it knows its scale.
class _UiInGamePlay : public platform::Component {
public:
    // Sets up the flying-coin effect for the canvas scale.
    void SetPosCoinsAgainFollowScaleCanvas(float valueScale) { (void)valueScale; }
};
