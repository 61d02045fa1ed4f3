#include "board/_TubeEventOnMouse.h"

#include "board/_TubeFacade.h"

void _TubeEventOnMouse::set_tubeFacade(_TubeFacade* tubeFacade) { _tubeFacade = tubeFacade; }
