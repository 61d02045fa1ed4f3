#pragma once
#include "platform/core/Math.h"

namespace platform {

class Graphic;
class Scene;

// Finds the UI graphic a tap lands on. Topmost means drawn last: the canvas with the highest
// sorting order (on equal orders the later root in the hierarchy), then within it the last in
// hierarchy order (parents before their children, earlier siblings before later ones). Only
// active, enabled graphics marked as raycast targets count, none under a canvas group that does
// not block raycasts, and none outside a RectMask above them.
class UiRaycaster {
public:
    static Graphic* TopmostAt(const Scene& scene, Vec2 screenPoint);
};

}  // namespace platform
