#pragma once
#include <optional>

#include "platform/core/Math.h"
#include "platform/engine/PointerEvent.h"

union SDL_Event;

namespace platform {

// Which window events move the primary pointer, and where (render-output pixels, origin
// top-left): the left mouse button and the mouse while it is over the window, a finger, and the
// mouse wheel at the mouse. As with taps, the mouse events SDL makes up from touches are left
// out, so a finger drags once.
class PointerTranslator {
public:
    // windowSize: the window in its own units (mouse coordinates); outputSize: drawable pixels.
    static std::optional<PointerEvent> PointerOf(const SDL_Event& event, Vec2 windowSize, Vec2 outputSize);
};

}  // namespace platform
