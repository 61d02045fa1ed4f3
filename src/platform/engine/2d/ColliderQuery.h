#pragma once
#include "platform/core/Math.h"

namespace platform {

class Collider2D;
class Scene;

// The topmost enabled collider of an active object that contains the world point, or nullptr.
// Colliders of objects waiting for their deferred destroy are left out.
//
// Topmost: the collider whose object is nearest the camera (smallest world z); among equals,
// the one whose object's sprite renderer has the highest sorting order (no renderer counts as
// order 0); among those, the last in hierarchy order (depth first), which is drawn last.
Collider2D* FindTopmostCollider(const Scene& scene, Vec2 worldPoint);

}  // namespace platform
