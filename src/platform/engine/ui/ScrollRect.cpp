/*
 * Turns drags, wheel turns and normalized positions into moves of the content's Transform. No
 * scroll position is stored: GetBounds expresses view and content in the viewport's local space,
 * and the position is worked out from those two rectangles at each read. Update decides at the
 * press whether this view owns the drag, then feeds pointer deltas to ScrollByScreen. That moves
 * the content freely first and then relies on the normalized setter to bring it back inside the
 * view.
 */
#include "platform/engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UiRaycaster.h"

namespace platform {
namespace {
float Min(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float Size(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }
}  // namespace

ScrollRect* ScrollRect::NearestAt(const Scene& scene, Vec2 screenPoint, bool scrollingOnly) {
    const Graphic* hit = UiRaycaster::TopmostAt(scene, screenPoint);
    for (const GameObject* o = hit ? &hit->gameObject() : nullptr; o; o = o->parent())
        for (ScrollRect* scroll : o->GetComponents<ScrollRect>())
            if (scroll->isActiveAndEnabled() && (!scrollingOnly || scroll->horizontal_ || scroll->vertical_)) return scroll;
    return nullptr;
}

ScrollRect* ScrollRect::DragTargetAt(const Scene& scene, Vec2 screenPoint) { return NearestAt(scene, screenPoint, true); }

ScrollRect* ScrollRect::ViewAt(const Scene& scene, Vec2 screenPoint) { return NearestAt(scene, screenPoint, false); }

void ScrollRect::Update() {
    const Input::Pointer& pointer = Engine::Current().input().pointer();
    // Each view asks the same question and starts only if it is the answer. The result is kept
    // until release, so a drag goes on when the pointer leaves the view.
    if (pointer.pressedThisFrame) dragging_ = DragTargetAt(scene(), pointer.pressPosition) == this;
    if (dragging_) ScrollByScreen(pointer.delta);
    // Cleared after scrolling, so movement reported in the release frame still counts.
    if (!pointer.down) dragging_ = false;
    if (pointer.wheel != 0 && DragTargetAt(scene(), pointer.position) == this) {
        const float step = pointer.wheel * kWheelStep;  // a turn away shows what lies above
        ScrollByScreen(vertical_ ? Vec2{0, step} : Vec2{step, 0});
    }
}

void ScrollRect::ScrollByScreen(Vec2 screenDelta) {
    Bounds b;
    if ((screenDelta.x == 0 && screenDelta.y == 0) || !GetBounds(b)) return;
    // Screen y runs down, UI space up; an axis whose content fits the view does not move.
    const Vec3 move{horizontal_ && Size(b.content, 0) > Size(b.view, 0) ? screenDelta.x : 0,
                    vertical_ && Size(b.content, 1) > Size(b.view, 1) ? -screenDelta.y : 0, 0};
    Transform& content = content_->transform();
    content.set_position(content.position() + move);
    if (movementType_ != MovementType::Clamped) return;
    // Not a no-op: the read is unclamped and the write clamps, so content dragged to 1.2 is pulled
    // back to 1.
    if (move.x != 0) SetNormalizedPosition(0, NormalizedPosition(0));
    if (move.y != 0) SetNormalizedPosition(1, NormalizedPosition(1));
}

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    return GetComponent<RectTransform>();
}

void ScrollRect::set_normalizedPosition(Vec2 value) {
    SetNormalizedPosition(0, value.x);
    SetNormalizedPosition(1, value.y);
}

bool ScrollRect::GetBounds(Bounds& bounds) const {
    RectTransform* view = viewport();
    RectTransform* content = content_.get();
    if (!view || !content) return false;
    bounds.view = view->rect();
    const auto corners = content->WorldCorners();
    // The view's Transform must be placed from the current layout before points are converted
    // through it below.
    view->SyncLayoutWithParents();
    Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    for (const Vec2 c : corners) {
        const Vec2 p = view->transform().InverseTransformPoint(c).xy();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    bounds.content = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    return true;
}

float ScrollRect::NormalizedPosition(int axis) const {
    Bounds b;
    if (!GetBounds(b)) return 0;
    const float hidden = Size(b.content, axis) - Size(b.view, axis);
    // With a view from -50 to 50 and content from -110 to 190, hidden is 200 and offset is 60,
    // giving 0.3.
    const float offset = Min(b.view, axis) - Min(b.content, axis);
    // Content no larger than the view cannot scroll: report which side it sits on.
    if (hidden <= 1e-4f) return offset > 0 ? 1.0f : 0.0f;
    return offset / hidden;
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
    // NaN would pass through the clamp and end up in the content's position.
    if (std::isnan(value)) return;
    if (movementType_ == MovementType::Clamped) value = std::clamp(value, 0.0f, 1.0f);
    Bounds b;
    if (!GetBounds(b)) return;
    const float hidden = Size(b.content, axis) - Size(b.view, axis);
    if (hidden <= 1e-4f) return;
    // The inverse of NormalizedPosition: for the same rectangles, 0.5 wants the content's edge at
    // -50 - 100 = -150, so delta is -40.
    const float delta = (Min(b.view, axis) - value * hidden) - Min(b.content, axis);
    if (delta == 0) return;
    // Move the content in the viewport's space; its RectTransform picks the move up.
    Transform& view = viewport()->transform();
    Transform& content = content_->transform();
    // This point is the content's origin, not its edge, but shifting it by delta shifts the edge
    // equally.
    Vec3 p = view.InverseTransformPoint(content.position());
    (axis == 0 ? p.x : p.y) += delta;
    content.set_position(view.TransformPoint(p));
}

}  // namespace platform
