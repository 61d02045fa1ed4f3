/*
 * Carries the world point into the object's local space, where the box is still an axis-aligned
 * rectangle, and treats points on its edge as hits.
 */
#include "platform/engine/2d/BoxCollider2D.h"

#include <cmath>

namespace platform {

bool BoxCollider2D::OverlapPoint(Vec2 worldPoint) const {
    if (HasDegenerateTransform()) return false;
    const Vec3 local = transform().InverseTransformPoint(Vec3(worldPoint.x, worldPoint.y, transform().position().z));
    return std::fabs(local.x - offset().x) <= std::fabs(size_.x) / 2 &&
           std::fabs(local.y - offset().y) <= std::fabs(size_.y) / 2;
}

}  // namespace platform
