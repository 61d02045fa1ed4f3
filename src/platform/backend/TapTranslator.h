#pragma once
#include <optional>

#include "platform/core/Math.h"

union SDL_Event;

namespace platform {

// Which window events are taps, and where on the screen (render-output pixels, origin top-left):
// a left mouse press, or a finger touching down. The mouse presses that SDL makes up from
// touches are left out, so one touch is one tap.
class TapTranslator {
public:
    // windowSize: the window in its own units (mouse coordinates); outputSize: drawable pixels.
    static std::optional<Vec2> TapOf(const SDL_Event& event, Vec2 windowSize, Vec2 outputSize);
};

}  // namespace platform
