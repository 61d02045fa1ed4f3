#pragma once
#include <array>

#include "platform/core/Math.h"
#include "platform/engine/Component.h"

namespace platform {

// The rectangle of a UI element, laid out in its parent's rectangle by anchors, pivot, size delta
// and anchored position.
//
// Spaces: a rect's local space has its origin at its pivot, in canvas units. "UI space" is where a
// screen-space canvas puts its elements' world positions: pixels, origin at the bottom-left of the
// screen, y up. Screen points (taps, ScreenRect) are pixels with the origin at the top-left, y down.
//
// The object's Transform stays the truth for placement, so move, scale and rotate tweens on a UI
// element work as on any object: a move made directly on the Transform shifts the anchored position
// by the same amount, and a change of the parent's rectangle moves the element to keep its
// anchored position. The two are reconciled on every read and by the canvas once a frame.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    Vec2 anchorMin() const { return anchorMin_; }
    void set_anchorMin(Vec2 anchor);
    Vec2 anchorMax() const { return anchorMax_; }
    void set_anchorMax(Vec2 anchor);
    Vec2 pivot() const { return pivot_; }
    void set_pivot(Vec2 pivot);
    Vec2 sizeDelta() const { return sizeDelta_; }
    void set_sizeDelta(Vec2 sizeDelta);
    Vec2 anchoredPosition() const;
    void set_anchoredPosition(Vec2 position);

    // Size along one axis, keeping the anchors: the size delta absorbs the difference.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // This element's rectangle in its own local space (origin at the pivot).
    Rect rect() const;
    // Corners in UI space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec2, 4> WorldCorners() const;
    // Axis-aligned bounds in screen pixels (y down), for drawing.
    Rect ScreenRect() const;
    // Whether a screen point (y down) falls inside the rectangle, through rotation and scale.
    // A rectangle scaled to nothing on an axis contains no point.
    bool ContainsScreenPoint(Vec2 screenPoint) const;

    // Places the Transform from the layout now (the canvas calls it every frame, top down).
    void SyncLayout() const;
    // The same for this element and every rectangle above it, top down.
    void SyncLayoutWithParents() const;

    static Vec2 ScreenToUiPoint(Vec2 screenPoint);
    static Vec2 UiToScreenPoint(Vec2 uiPoint);

private:
    static Rect LocalRectOf(const GameObject* object);
    Rect ParentRect() const;
    Vec2 AnchorReference() const;
    void Place() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    // Layout state reconciled with the Transform on reads.
    mutable Vec2 anchoredPosition_;
    mutable Vec2 placedLocal_;  // the local position this component last wrote
    mutable bool placed_ = false;
};

}  // namespace platform
