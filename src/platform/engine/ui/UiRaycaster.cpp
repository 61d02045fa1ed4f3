/*
 * Finds the topmost UI graphic at a screen point. Root canvases are tried from the last drawn to
 * the first, and the first one with a hit ends the search. Within a canvas, Walk follows the
 * drawing order and lets later hits replace earlier ones, while inactive objects, canvas groups
 * and masks cut off their whole subtree.
 */
#include "platform/engine/ui/UiRaycaster.h"

#include <vector>

#include "platform/engine/Scene.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectMask.h"
#include "platform/engine/ui/RectTransform.h"

namespace platform {
namespace {

// Looks at this object's groups only, since Walk tests each object on its way down.
bool SubtreeBlocked(const GameObject& object) {
    for (const CanvasGroup* g : object.GetComponents<CanvasGroup>())
        if (g->enabled() && !g->blocksRaycasts()) return true;
    return false;
}

bool ClippedAway(const GameObject& object, Vec2 screenPoint) {
    for (const RectMask* m : object.GetComponents<RectMask>()) {
        if (!m->enabled()) continue;
        const auto* rt = object.GetComponent<RectTransform>();
        // A mask on an object without a RectTransform has no rectangle to show through, so it
        // hides everything under it.
        if (!rt || !rt->ContainsScreenPoint(screenPoint)) return true;
    }
    return false;
}

// Depth first in drawing order; the last graphic hit is the topmost one.
void Walk(const GameObject& object, Vec2 screenPoint, Graphic*& topmost) {
    if (!object.activeSelf() || SubtreeBlocked(object) || ClippedAway(object, screenPoint)) return;
    if (const auto* rt = object.GetComponent<RectTransform>()) {
        for (Graphic* g : object.GetComponents<Graphic>())
            if (g->enabled() && g->raycastTarget() && rt->ContainsScreenPoint(screenPoint)) topmost = g;
    }
    // Children are visited even when the point misses this object's rectangle, since without a
    // mask they may reach outside it.
    for (const auto& child : object.children()) Walk(*child, screenPoint, topmost);
}

}  // namespace

Graphic* UiRaycaster::TopmostAt(const Scene& scene, Vec2 screenPoint) {
    const std::vector<Canvas*> canvases = Canvas::RootCanvasesInDrawOrder(scene);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        const Canvas& canvas = **it;
        canvas.Layout();
        // Groups above the canvas object still apply to it.
        if (const GameObject* parent = canvas.gameObject().parent(); parent && !CanvasGroup::BlocksRaycastsFor(*parent))
            continue;
        Graphic* topmost = nullptr;
        Walk(canvas.gameObject(), screenPoint, topmost);
        if (topmost) return topmost;
    }
    return nullptr;
}

}  // namespace platform
