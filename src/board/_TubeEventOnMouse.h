#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class _TubeFacade;

// Sits on a tube's tap collider and hands each tap to its tube.
class _TubeEventOnMouse : public platform::Component {
public:
    void set_tubeFacade(_TubeFacade* tubeFacade) { _tubeFacade = tubeFacade; }
    void OnTap() override;

private:
    platform::Handle<_TubeFacade> _tubeFacade;
};
