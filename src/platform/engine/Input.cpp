#include "platform/engine/Input.h"

#include <algorithm>

#include "platform/core/Guard.h"
#include "platform/engine/2d/Camera.h"
#include "platform/engine/2d/Collider2D.h"
#include "platform/engine/2d/ColliderQuery.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/UiInput.h"

namespace platform {
namespace {

// Every enabled component of the object hears the tap, in component order. Handles guard
// against a handler that destroys or switches off what comes after it.
void SendTap(GameObject& object) {
    std::vector<Handle<Component>> receivers;
    for (const auto& component : object.components()) receivers.emplace_back(component.get());
    for (const Handle<Component>& receiver : receivers) {
        Component* component = receiver.get();
        if (component && component->isActiveAndEnabled()) RunGuarded("OnTap", [component] { component->OnTap(); });
    }
}

void DeliverTap(Scene& scene, Vec2 screenPoint) {
    if (DispatchUiTap(scene, screenPoint)) return;
    const Camera* camera = Camera::main(scene);
    if (!camera) return;
    const Vec2 worldPoint = camera->ScreenToWorldPoint(screenPoint).xy();
    if (Collider2D* hit = FindTopmostCollider(scene, worldPoint)) SendTap(hit->gameObject());
}

}  // namespace

// Taps queued by handlers while this runs wait for the next frame. With multi-touch off the
// first tap of the frame is the one touch delivered; the others are dropped, as a device
// ignores further fingers. The pointer events of the frame are applied first, so a press and
// its release in one frame make a tap at once.
void Input::Dispatch(Scene& scene) {
    std::vector<Vec2> taps;
    taps.swap(pending_);
    std::vector<PointerEvent> events;
    events.swap(pointerEvents_);
    pointer_.pressedThisFrame = pointer_.releasedThisFrame = false;
    pointer_.delta = {};
    pointer_.wheel = 0;
    if (blocked_) {  // swallowed by whatever covers the game; a drag in progress ends
        pointer_.down = false;
        heldTap_.reset();
        // The cover may end itself on a tap, and clear its handler with it.
        for (Vec2 tap : taps)
            if (std::function<void(Vec2)> onTap = onBlockedTap_) onTap(tap);
        return;
    }
    for (const PointerEvent& event : events) Apply(scene, event);
    if (!multiTouchEnabled_ && taps.size() > 1) taps.resize(1);
    for (Vec2 tap : taps) {
        if (pointer_.down && ScrollRect::DragTargetAt(scene, tap)) {
            heldTap_ = tap;
            continue;
        }
        DeliverTap(scene, tap);
    }
}

void Input::Apply(Scene& scene, const PointerEvent& event) {
    switch (event.kind) {
        case PointerEvent::Kind::Down:
            pointer_.down = pointer_.pressedThisFrame = true;
            pointer_.pressPosition = event.position;
            pressTravel_ = 0;
            heldTap_.reset();
            break;
        case PointerEvent::Kind::Move:
            if (pointer_.down) {
                pointer_.delta = pointer_.delta + (event.position - pointer_.position);
                pressTravel_ = std::max(pressTravel_, (event.position - pointer_.pressPosition).Length());
            }
            break;
        case PointerEvent::Kind::Up:
            if (!pointer_.down) break;
            pointer_.delta = pointer_.delta + (event.position - pointer_.position);
            pressTravel_ = std::max(pressTravel_, (event.position - pointer_.pressPosition).Length());
            pointer_.down = false;
            pointer_.releasedThisFrame = true;
            if (heldTap_ && pressTravel_ <= kTapSlop) DeliverTap(scene, *heldTap_);
            heldTap_.reset();
            break;
        case PointerEvent::Kind::Wheel:
            pointer_.wheel += event.wheel;
            break;
    }
    pointer_.position = event.position;
}

}  // namespace platform
