/*
 * Feeds taps on a tube to the tutorial. OnTap finds the tube, runs the tutorial step, and then
 * passes the tap on if SetSeeTapBeforeTube has taken over the tube's own tap component.
 */
#include "board/_ColliderTube.h"

#include "board/_BallFacade.h"
#include "board/_PlayerState.h"
#include "board/_TubeEventOnMouse.h"
#include "board/_TubeFacade.h"
#include "board/_Tutorial.h"
#include "platform/engine/2d/BoxCollider2D.h"
#include "platform/engine/Scene.h"

void _ColliderTube::Awake() { _playerState = scene().FindObjectOfType<_PlayerState>(); }

void _ColliderTube::SetSeeTapBeforeTube() {
    _TubeEventOnMouse* tubeEvent = GetComponent<_TubeEventOnMouse>();
    if (!tubeEvent) return;
    // Disabled so that the tube's rules run once per tap, through OnTap below. Without such a
    // component nothing is taken over.
    tubeEvent->set_enabled(false);
    _tubeEventTakenOver = tubeEvent;
}

platform::BoxCollider2D* _ColliderTube::GetCollider() const { return GetComponent<platform::BoxCollider2D>(); }

// The tube is the nearest ancestor with a tube component (the collider sits on the body's tap object).
_TubeFacade* _ColliderTube::Tube() const {
    for (platform::GameObject* object = gameObject().parent(); object; object = object->parent())
        if (auto* tube = object->GetComponent<_TubeFacade>()) return tube;
    return nullptr;
}

void _ColliderTube::OnTap() {
    _TubeFacade* tube = Tube();
    if (!tube) return;
    // Must come before the tap is handed on, as the tube's rules may change the state read here.
    TapTutorial(*tube);
    if (_tubeEventTakenOver) _tubeEventTakenOver->OnTap();
}

void _ColliderTube::TapTutorial(_TubeFacade& tube) {
    _Tutorial* tutorial = _Tutorial::instance();
    if (!_playerState || !tutorial || _playerState->isClickUiInGame()) return;
    const bool complete = tube.GetStateTube() == _StateChooseTube::Complete;
    // At the Begin level a tap on a complete tube does not advance the tutorial.
    if (tutorial->levelTut() == LevelTut::Begin) {
        if (!complete) tutorial->RunNextActionTut();
        return;
    }
    const _BallFacade* ball = _playerState->ballCurrentChoosing();
    // With no ball chosen the marks are reset, even when the tapped tube is complete.
    if (!ball) {
        tutorial->ResetState();
    } else if (!complete) {
        tutorial->ActionTutEnd(tube.idTube(), ball->IdBall());
    }
}
