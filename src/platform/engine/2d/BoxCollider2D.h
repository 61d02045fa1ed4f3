#pragma once
#include "platform/engine/2d/Collider2D.h"

namespace platform {

// A rectangle of the given local size around the offset; it scales, rotates (and, under
// a rotated non-uniformly scaled parent, shears) with its object like the sprite beside it.
class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vec2 size) : size_(size) {}

    Vec2 size() const { return size_; }
    void set_size(Vec2 size) { size_ = size; }

    bool OverlapPoint(Vec2 worldPoint) const override;

private:
    Vec2 size_{1, 1};
};

}  // namespace platform
