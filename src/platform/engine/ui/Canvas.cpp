/*
 * Fits root canvases to the screen and passes the layout down to the rectangles under them. The
 * scale comes from the scaler on the same object and feeds both the canvas size and its transform,
 * so the two agree. Layout places the canvas first and then syncs its subtree.
 */
#include "platform/engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"

namespace platform {
namespace {
// Syncs an object before its children, so a parent rectangle is handled ahead of the ones that sit
// in it.
void SyncSubtree(const GameObject& object) {
    if (auto* rt = object.GetComponent<RectTransform>()) rt->SyncLayout();
    for (const auto& child : object.children()) SyncSubtree(*child);
}
}  // namespace

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
    // Placed at once, so world positions read under the canvas are right before the first frame.
    PlaceTransform();
}

bool Canvas::isRootCanvas() const {
    // An ancestor's canvas counts even when it is disabled, so a canvas below it is still not a
    // root.
    for (const GameObject* o = gameObject().parent(); o; o = o->parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

float Canvas::scaleFactor() const {
    const auto* scaler = GetComponent<CanvasScaler>();
    if (!scaler || !scaler->enabled()) return 1;
    const float s = scaler->scaleFactor();
    // size() divides by this value, so a zero, negative or non-finite scale falls back to 1.
    return std::isfinite(s) && s > 0 ? s : 1;
}

Vec2 Canvas::size() const {
    // A 1600 by 1200 screen at scale 2 is 800 by 600 canvas units.
    const float s = scaleFactor();
    return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

void Canvas::PlaceTransform() const {
    if (!isRootCanvas()) return;
    const float s = scaleFactor();
    const Vec3 centre{static_cast<float>(Screen::width()) / 2, static_cast<float>(Screen::height()) / 2, 0};
    Transform& t = transform();
    // The centre is compared and set in world space, which cancels a parent's offset; scale and
    // rotation below are local.
    if (t.position() != centre) t.set_position(centre);
    if (t.localScale() != Vec3(s, s, 1)) t.set_localScale({s, s, 1});
    if (t.localEulerAngles() != Vec3()) t.set_localEulerAngles({});
}

void Canvas::Layout() const {
    PlaceTransform();
    SyncSubtree(gameObject());
}

// Roots found as A, B, C with orders 1, 0, 1 come back as B, A, C.
std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder(const Scene& scene) {
    std::vector<Canvas*> canvases;
    for (Canvas* c : scene.FindObjectsOfType<Canvas>())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) canvases.push_back(c);
    // Hierarchy order is the tie-break, so the sort must keep it.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return canvases;
}

}  // namespace platform
