#include "platform/engine/ui/UiInput.h"

#include "platform/engine/Scene.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/UiRaycaster.h"

namespace platform {
namespace {
// The button a press on this object presses: its own or the nearest one above it, up to the canvas.
Button* ButtonFor(GameObject& object) {
    for (GameObject* o = &object; o; o = o->parent()) {
        for (Button* b : o->GetComponents<Button>())
            if (b->isActiveAndEnabled()) return b;
        if (auto* canvas = o->GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) break;
    }
    return nullptr;
}
}  // namespace

UiHit UiHitAt(const Scene& scene, Vec2 screenPoint) {
    Graphic* hit = UiRaycaster::TopmostAt(scene, screenPoint);
    return {hit, hit ? ButtonFor(hit->gameObject()) : nullptr};
}

bool DispatchUiTap(Scene& scene, Vec2 screenPoint) {
    const UiHit hit = UiHitAt(scene, screenPoint);
    if (hit.button) hit.button->Press();
    return static_cast<bool>(hit);
}

}  // namespace platform
