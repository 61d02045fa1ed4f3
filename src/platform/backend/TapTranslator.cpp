#include "platform/backend/TapTranslator.h"

#include <SDL.h>

namespace platform {

std::optional<Vec2> TapTranslator::TapOf(const SDL_Event& event, Vec2 windowSize, Vec2 outputSize) {
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
        if (windowSize.x <= 0 || windowSize.y <= 0) return std::nullopt;
        // On high-density displays the drawable has more pixels than the window has units.
        return Vec2{event.button.x * outputSize.x / windowSize.x, event.button.y * outputSize.y / windowSize.y};
    }
    if (event.type == SDL_FINGERDOWN) return Vec2{event.tfinger.x * outputSize.x, event.tfinger.y * outputSize.y};
    return std::nullopt;
}

}  // namespace platform
