#pragma once
#include "platform/core/Math.h"

namespace platform {

class Scene;

// Gives a tap to the topmost UI element that takes it; false when none does.
bool DispatchUiTap(Scene& scene, Vec2 screenPoint);

}  // namespace platform
