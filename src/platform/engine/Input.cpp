#include "platform/engine/Input.h"

#include "platform/core/Guard.h"
#include "platform/engine/2d/Camera.h"
#include "platform/engine/2d/Collider2D.h"
#include "platform/engine/2d/ColliderQuery.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Scene.h"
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
// ignores further fingers.
void Input::Dispatch(Scene& scene) {
    std::vector<Vec2> taps;
    taps.swap(pending_);
    if (blocked_) return;  // swallowed by whatever covers the game
    if (!multiTouchEnabled_ && taps.size() > 1) taps.resize(1);
    for (Vec2 tap : taps) DeliverTap(scene, tap);
}

}  // namespace platform
