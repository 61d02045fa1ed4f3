#pragma once
#include "platform/engine/Component.h"

namespace platform {

// Clips everything under its object to its object's rectangle, for drawing and for taps: the
// viewport of a scroll view, so that scrolled-away content neither shows nor takes taps.
class RectMask : public Component {};

}  // namespace platform
