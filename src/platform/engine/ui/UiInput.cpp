#include "platform/engine/ui/UiInput.h"

#include "platform/engine/Scene.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/UiRaycaster.h"

namespace platform {
namespace {
// The button a tap on this object presses: its own or the nearest one above it, up to the canvas.
Button* ButtonFor(GameObject& object) {
    for (GameObject* o = &object; o; o = o->parent()) {
        for (Button* b : o->GetComponents<Button>())
            if (b->isActiveAndEnabled()) return b;
        if (auto* canvas = o->GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) break;
    }
    return nullptr;
}
}  // namespace

bool DispatchUiTap(Scene& scene, Vec2 screenPoint) {
    Graphic* hit = UiRaycaster::TopmostAt(scene, screenPoint);
    if (!hit) return false;
    if (Button* button = ButtonFor(hit->gameObject())) button->Press();
    return true;
}

}  // namespace platform
