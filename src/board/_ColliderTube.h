#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace platform {
class BoxCollider2D;
}
class _PlayerState;
class _TubeEventOnMouse;
class _TubeFacade;

// Added by the tutorial to a tube's tap collider: turns taps on the tube into tutorial steps
// (level 0) or into marks for the ball just lifted (level 2).
//
// Level 2 marks the ball the tube's own tap rules have just lifted, so there it hears the tap
// after the tube. Level 0 must see the tube as it was before the tap (the second tap fills
// tube 0), so there it takes the tap over: it runs its step first and then hands the tap on.
class _ColliderTube : public platform::Component {
public:
    void Awake() override;
    void OnTap() override;

    // Level 0: hear each tap before the tube's rules, which it then runs itself.
    void SetSeeTapBeforeTube();
    // The tap collider beside it.
    platform::BoxCollider2D* GetCollider() const;

private:
    _TubeFacade* Tube() const;
    void TapTutorial(_TubeFacade& tube);

    _PlayerState* _playerState = nullptr;
    platform::Handle<_TubeEventOnMouse> _tubeEventTakenOver;
};
