#pragma once
#include "platform/engine/2d/Collider2D.h"

namespace platform {

// A circle around the offset. It stays a circle under non-uniform scale: its world radius is
// the local radius times the larger of the object's world x and y scales.
class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float radius) : radius_(radius) {}

    float radius() const { return radius_; }
    void set_radius(float radius) { radius_ = radius; }

    Vec2 worldCenter() const;
    float worldRadius() const;

    bool OverlapPoint(Vec2 worldPoint) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace platform
