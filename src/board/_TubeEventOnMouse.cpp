/*
 * Forwards a tap only while a tube is linked.
 */
#include "board/_TubeEventOnMouse.h"

#include "board/_TubeFacade.h"

void _TubeEventOnMouse::OnTap() {
    if (_tubeFacade) _tubeFacade->DoActionTubeWhenUserOnClick();
}
