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

void DeliverWorldTap(Scene& scene, Vec2 screenPoint) {
    const Camera* camera = Camera::main(scene);
    if (!camera) return;
    const Vec2 worldPoint = camera->ScreenToWorldPoint(screenPoint).xy();
    if (Collider2D* hit = FindTopmostCollider(scene, worldPoint)) SendTap(hit->gameObject());
}

}  // namespace

void Input::QueueTap(Vec2 screenPoint) {
    pointerEvents_.push_back({PointerEvent::Kind::Down, screenPoint});
    pointerEvents_.push_back({PointerEvent::Kind::Up, screenPoint});
}

// Events queued by handlers while this runs wait for the next frame. With multi-touch off the
// first press of the frame is the one touch delivered; a later press in the frame is dropped with
// what follows it up to its release, as a device ignores further fingers.
void Input::Dispatch(Scene& scene) {
    std::vector<PointerEvent> events;
    events.swap(pointerEvents_);
    pointer_.pressedThisFrame = pointer_.releasedThisFrame = false;
    pointer_.delta = {};
    pointer_.wheel = 0;
    if (blocked_) {  // swallowed by whatever covers the game; a press or drag in progress ends
        pointer_.down = false;
        heldButton_.LetGo();
        // The cover may end itself on a release, and clear its handler with it.
        for (const PointerEvent& event : events) {
            if (event.kind != PointerEvent::Kind::Up || !onBlockedTap_) continue;
            const std::function<void(Vec2)> onTap = onBlockedTap_;  // a copy: the handler may clear itself
            onTap(event.position);
        }
        return;
    }
    bool pressed = false, dropping = false;
    for (const PointerEvent& event : events) {
        if (!multiTouchEnabled_ && event.kind == PointerEvent::Kind::Down) {
            dropping = pressed;
            pressed = true;
        }
        if (dropping) {
            dropping = event.kind != PointerEvent::Kind::Up;
            continue;
        }
        Apply(scene, event);
    }
}

void Input::Apply(Scene& scene, const PointerEvent& event) {
    switch (event.kind) {
        case PointerEvent::Kind::Down:
            pointer_.down = pointer_.pressedThisFrame = true;
            pointer_.pressPosition = event.position;
            pressTravel_ = 0;
            Press(scene, event.position);
            break;
        case PointerEvent::Kind::Move:
            if (!pointer_.down) break;
            pointer_.delta = pointer_.delta + (event.position - pointer_.position);
            Travel(event.position);
            heldButton_.MoveTo(scene, event.position);
            break;
        case PointerEvent::Kind::Up:
            if (!pointer_.down) break;
            pointer_.delta = pointer_.delta + (event.position - pointer_.position);
            pointer_.down = false;
            pointer_.releasedThisFrame = true;
            Travel(event.position);
            heldButton_.Release(scene, event.position);
            break;
        case PointerEvent::Kind::Wheel:
            pointer_.wheel += event.wheel;
            break;
    }
    pointer_.position = event.position;
}

void Input::Press(Scene& scene, Vec2 screenPoint) {
    const UiHit hit = UiHitAt(scene, screenPoint);
    heldButton_.LetGo();
    pressInScrollView_ = hit && ScrollRect::ViewAt(scene, screenPoint);
    if (hit)
        heldButton_.Press(hit.button);
    else
        DeliverWorldTap(scene, screenPoint);
}

void Input::Travel(Vec2 screenPoint) {
    pressTravel_ = std::max(pressTravel_, (screenPoint - pointer_.pressPosition).Length());
    if (pressInScrollView_ && pressTravel_ > kTapSlop) heldButton_.LetGo();
}

}  // namespace platform
