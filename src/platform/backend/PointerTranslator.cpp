/*
 * Maps one SDL event to at most one pointer event, with its position in output pixels. Mouse and
 * wheel positions arrive in window units and are scaled by MousePoint, while finger positions are
 * fractions and need only the output size. Make carries a missing position through as no event.
 */
#include "platform/backend/PointerTranslator.h"

#include <SDL.h>

namespace platform {
namespace {
// Scales each axis by output over window: x = 100 in a 540-wide window with a 1080-wide drawable
// becomes 200. A window without area gives no point, which also avoids dividing by zero.
std::optional<Vec2> MousePoint(int x, int y, Vec2 windowSize, Vec2 outputSize) {
    if (windowSize.x <= 0 || windowSize.y <= 0) return std::nullopt;
    // On high-density displays the drawable has more pixels than the window has units.
    return Vec2{x * outputSize.x / windowSize.x, y * outputSize.y / windowSize.y};
}

std::optional<PointerEvent> Make(PointerEvent::Kind kind, std::optional<Vec2> at, float wheel = 0) {
    if (!at) return std::nullopt;
    return PointerEvent{kind, *at, wheel};
}
}  // namespace

std::optional<PointerEvent> PointerTranslator::PointerOf(const SDL_Event& event, Vec2 windowSize, Vec2 outputSize) {
    using Kind = PointerEvent::Kind;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also reports touches as mouse events with this id; the finger cases below
            // already cover them.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return Make(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up,
                        MousePoint(event.button.x, event.button.y, windowSize, outputSize));
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            return Make(Kind::Move, MousePoint(event.motion.x, event.motion.y, windowSize, outputSize));
        case SDL_MOUSEWHEEL: {
            // A purely sideways scroll has y == 0 and makes no event.
            if (event.wheel.which == SDL_TOUCH_MOUSEID || event.wheel.y == 0) return std::nullopt;
            // With a flipped ("natural") direction SDL reports the opposite sign, so -1 becomes 1
            // and a notch means the same on every setup.
            const int turned = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            return Make(Kind::Wheel, MousePoint(event.wheel.mouseX, event.wheel.mouseY, windowSize, outputSize),
                        static_cast<float>(turned));
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // Finger coordinates run from 0 to 1 across the window, so 0.5 on a 1080-wide output
            // is 540.
            const Kind kind = event.type == SDL_FINGERDOWN ? Kind::Down : event.type == SDL_FINGERUP ? Kind::Up : Kind::Move;
            return PointerEvent{kind, {event.tfinger.x * outputSize.x, event.tfinger.y * outputSize.y}, 0};
        }
        default: return std::nullopt;
    }
}

}  // namespace platform
