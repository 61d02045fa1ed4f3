#pragma once
#include "platform/core/Math.h"

namespace platform {

class Button;
class Graphic;
class Scene;

// What a press at a screen point (pixels, origin top-left, y down) lands on in the UI: the topmost
// graphic under it (see UiRaycaster) and the button it presses, the nearest enabled Button on
// that graphic's object or above it, up to its canvas. Any UI hit takes the press, a button or
// not, so the world behind a popup, a disabled button or a plain image never gets it.
struct UiHit {
    Graphic* graphic = nullptr;
    Button* button = nullptr;
    explicit operator bool() const { return graphic != nullptr; }
};
UiHit UiHitAt(const Scene& scene, Vec2 screenPoint);

// A press and a release at one point, at once: the button hit is clicked (its handlers run when
// it is interactable). False when no UI is hit.
bool DispatchUiTap(Scene& scene, Vec2 screenPoint);

}  // namespace platform
