#pragma once
#include "platform/engine/Component.h"

// The physics board's tuning values, handed to the balls when the component is made.
class _ParamInGame : public platform::Component {
public:
    float _durationMoveBallToTube = 0.3f;
    float _durationMoveUpBall = 0.2f;
    float _timeDelayDropBall = 0.4f;
    float _massBall = 1.0f;
    float _frictionMaterialBall = 0.1f;
    float _bouncinessMaterialBall = 0.0f;

    void Awake() override { SetParam(); }
    void SetParam();
};
