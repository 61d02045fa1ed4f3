#pragma once
#include "platform/core/Math.h"

namespace platform {

class Scene;

// Gives a tap (screen pixels, origin top-left, y down) to the topmost UI graphic under it (see
// UiRaycaster). The nearest enabled Button on that graphic's object or above it is pressed, which
// runs its handlers when it is interactable. Any UI hit takes the tap, pressed or not, so the world
// behind a popup, a disabled button or a plain image never gets it. False when no UI is hit.
bool DispatchUiTap(Scene& scene, Vec2 screenPoint);

}  // namespace platform
