#pragma once
#include "platform/core/Math.h"

namespace platform {

// One change of the primary pointer (the mouse's left button or the first finger), in screen
// pixels with the origin at the top-left, y down. A wheel event carries the notches turned
// (positive: away from the player, which scrolls a list towards its top) at the pointer.
struct PointerEvent {
    enum class Kind { Down, Move, Up, Wheel };
    Kind kind = Kind::Move;
    Vec2 position;
    float wheel = 0;
};

}  // namespace platform
