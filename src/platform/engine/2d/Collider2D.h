#pragma once
#include "platform/core/Math.h"
#include "platform/engine/Component.h"

namespace platform {

// A 2D shape on an object that taps (and, for triggers, overlaps) can hit. Disabling the
// component takes it out of hit tests. Taps hit triggers as well; the flag only tells a
// physics step to let bodies pass through.
class Collider2D : public Component {
public:
    bool isTrigger() const { return isTrigger_; }
    void set_isTrigger(bool trigger) { isTrigger_ = trigger; }

    // Centre of the shape in the object's local space.
    Vec2 offset() const { return offset_; }
    void set_offset(Vec2 offset) { offset_ = offset; }

    // Whether the world point lies on the shape placed by the object's world transform.
    // Ignores the enabled flag; a transform scaled to zero on an axis is never hit.
    virtual bool OverlapPoint(Vec2 worldPoint) const = 0;

protected:
    // The transform maps the plane onto a line or a point: nothing can be hit.
    bool HasDegenerateTransform() const;

private:
    bool isTrigger_ = false;
    Vec2 offset_;
};

}  // namespace platform
