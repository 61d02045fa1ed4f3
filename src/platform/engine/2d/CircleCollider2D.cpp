/*
 * Tests points in world space: the centre goes through the full transform, while the radius is
 * scaled on its own so that the shape stays round.
 */
#include "platform/engine/2d/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace platform {

Vec2 CircleCollider2D::worldCenter() const { return transform().TransformPoint(Vec3(offset())).xy(); }

float CircleCollider2D::worldRadius() const {
    const Vec3 scale = transform().lossyScale();
    return radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y));
}

bool CircleCollider2D::OverlapPoint(Vec2 worldPoint) const {
    if (HasDegenerateTransform() || radius_ <= 0) return false;
    return (worldPoint - worldCenter()).Length() <= worldRadius();
}

}  // namespace platform
