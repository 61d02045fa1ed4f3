/*
 * Copies the tuning values into _Ball's static members, which all balls share; running SetParam
 * again overwrites them.
 */
#include "tools/physics/_ParamInGame.h"

#include "tools/physics/_Ball.h"
#include "tools/physics/_GameController.h"

void _ParamInGame::SetParam() {
    _Ball::_materialBall.friction = _frictionMaterialBall;
    _Ball::_materialBall.bounciness = _bouncinessMaterialBall;
    _Ball::timeDelayDropBall = _timeDelayDropBall;
    _Ball::durationMoveUpBall = _durationMoveUpBall;
    _Ball::durationMoveBallToTube = _durationMoveBallToTube;
    // The controller is looked up through this component and may be absent.
    if (_GameController* controller = GetComponent<_GameController>()) controller->SetMassBall(_massBall);
}
