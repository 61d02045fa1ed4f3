/*
 * Computes a UI element's rectangle from its parent's rectangle and keeps the result and the
 * object's Transform in agreement. The setters first sync, so that a move made on the Transform is
 * folded into the anchored position, then change their field and place the object again.
 * SyncLayout reads the Transform back and Place writes it; placedLocal_ holds the last written
 * position, which is how an outside move is told from the layout's own. World positions depend on
 * the transforms above, so the queries in UI or screen space sync the whole chain first.
 */
#include "platform/engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Screen.h"
#include "platform/engine/ui/Canvas.h"

namespace platform {

void RectTransform::set_anchorMin(Vec2 anchor) {
    // Place alone would overwrite a move made on the Transform, and a first layout has to measure
    // the object's position from the old anchor, so the sync comes before the change.
    SyncLayout();
    anchorMin_ = anchor;
    Place();
}

void RectTransform::set_anchorMax(Vec2 anchor) {
    SyncLayout();
    anchorMax_ = anchor;
    Place();
}

void RectTransform::set_pivot(Vec2 pivot) {
    SyncLayout();
    pivot_ = pivot;
    Place();
}

void RectTransform::set_sizeDelta(Vec2 sizeDelta) {
    SyncLayout();
    sizeDelta_ = sizeDelta;
    Place();
}

Vec2 RectTransform::anchoredPosition() const {
    SyncLayout();
    return anchoredPosition_;
}

void RectTransform::set_anchoredPosition(Vec2 position) {
    SyncLayout();
    anchoredPosition_ = position;
    Place();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect parent = ParentRect();
    Vec2 delta = sizeDelta_;
    if (axis == Axis::Horizontal)
        delta.x = size - parent.width * (anchorMax_.x - anchorMin_.x);
    else
        delta.y = size - parent.height * (anchorMax_.y - anchorMin_.y);
    set_sizeDelta(delta);
}

Rect RectTransform::LocalRectOf(const GameObject* object) {
    if (!object) return {};
    if (auto* rt = object->GetComponent<RectTransform>()) return rt->rect();
    if (auto* canvas = object->GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) {
        const Vec2 size = canvas->size();
        return {-size.x / 2, -size.y / 2, size.x, size.y};
    }
    return {};
}

Rect RectTransform::ParentRect() const { return LocalRectOf(gameObject().parent()); }

Rect RectTransform::rect() const {
    // A root canvas's rectangle is the screen in canvas units, centred on the canvas.
    if (auto* canvas = GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) {
        const Vec2 size = canvas->size();
        return {-size.x / 2, -size.y / 2, size.x, size.y};
    }
    const Rect parent = ParentRect();
    const float width = parent.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    const float height = parent.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    // The pivot is the origin, so a 200 by 100 rectangle with pivot (0.5, 0) spans x from -100 to
    // 100 and y from 0 to 100.
    return {-pivot_.x * width, -pivot_.y * height, width, height};
}

// The point of the parent's rectangle that the anchored position is measured from: the anchor
// point, or for stretched anchors the point between them at the pivot's fraction.
Vec2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    // With a parent spanning x from -200 to 200, anchors 0 and 1 and a pivot of 0.25, x is -200 +
    // 400 * 0.25 = -100.
    return {parent.x + parent.width * Lerp(anchorMin_.x, anchorMax_.x, pivot_.x),
            parent.y + parent.height * Lerp(anchorMin_.y, anchorMax_.y, pivot_.y)};
}

void RectTransform::SyncLayout() const {
    if (auto* canvas = GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) {
        canvas->PlaceTransform();
        return;
    }
    const Vec3 local = transform().localPosition();
    if (!placed_) {
        // First layout: adopt wherever the object was put before it had a rectangle.
        anchoredPosition_ = Vec2(local.x, local.y) - AnchorReference();
    } else if (local.x != placedLocal_.x || local.y != placedLocal_.y) {
        // Moved from outside since the last placement: going from x 10 to 25 adds 15 to the
        // anchored position. Place would undo the move if this did not come first.
        anchoredPosition_ = anchoredPosition_ + (Vec2(local.x, local.y) - placedLocal_);
    }
    // Needed even when nothing moved the object, since a change of the parent's rectangle shifts
    // the anchor reference.
    Place();
}

void RectTransform::Place() const {
    const Vec2 want = AnchorReference() + anchoredPosition_;
    const Vec3 local = transform().localPosition();
    // Writes only on a difference, so an element at rest leaves its Transform alone; the local z
    // is kept.
    if (!placed_ || local.x != want.x || local.y != want.y) transform().set_localPosition({want.x, want.y, local.z});
    placedLocal_ = want;
    placed_ = true;
}

void RectTransform::SyncLayoutWithParents() const {
    std::vector<const RectTransform*> chain;
    // Climbs to the top of the hierarchy, past any root canvas. A root canvas without a
    // RectTransform is placed on the way; one that has it is placed by its SyncLayout below.
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* rt = o->GetComponent<RectTransform>()) chain.push_back(rt);
        else if (auto* canvas = o->GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) canvas->PlaceTransform();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->SyncLayout();
}

std::array<Vec2, 4> RectTransform::WorldCorners() const {
    SyncLayoutWithParents();
    const Rect r = rect();
    const Vec2 local[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    std::array<Vec2, 4> corners;
    for (int i = 0; i < 4; ++i) corners[i] = transform().TransformPoint(local[i]).xy();
    return corners;
}

Rect RectTransform::ScreenRect() const {
    const auto corners = WorldCorners();
    // Rotation can make any corner the outermost and the flip of y swaps top and bottom, so the
    // bounds are taken over all four converted corners.
    Vec2 lo = UiToScreenPoint(corners[0]), hi = lo;
    for (const Vec2 c : corners) {
        const Vec2 s = UiToScreenPoint(c);
        lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
        hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    SyncLayoutWithParents();
    const Vec3 scale = transform().lossyScale();
    // Tested before the inverse transform, which cannot undo a scale of zero.
    if (scale.x == 0 || scale.y == 0) return false;
    const Vec3 local = transform().InverseTransformPoint(ScreenToUiPoint(screenPoint));
    return rect().Contains(local.xy());
}

// On a screen 1080 pixels high, y 100 from the top becomes 980 from the bottom. The same
// subtraction leads back, so both directions share one formula.
Vec2 RectTransform::ScreenToUiPoint(Vec2 screenPoint) {
    return {screenPoint.x, static_cast<float>(Screen::height()) - screenPoint.y};
}

Vec2 RectTransform::UiToScreenPoint(Vec2 uiPoint) {
    return {uiPoint.x, static_cast<float>(Screen::height()) - uiPoint.y};
}

}  // namespace platform
