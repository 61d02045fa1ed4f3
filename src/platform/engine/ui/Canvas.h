#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/engine/Component.h"

namespace platform {

// A screen-space overlay: its elements are drawn over the world, canvases with a higher sorting
// order over those with a lower one, and on equal orders the later in the hierarchy on top.
// A root canvas covers the screen: its object sits at the screen's centre in UI space, scaled by
// the CanvasScaler on the same object (1 without one), and its rectangle is the screen size in
// canvas units. A canvas under another canvas is part of that canvas's hierarchy.
// A canvas in camera mode (a backdrop such as the screen's background image) is laid out the
// same way but drawn with the world, among the sprites by its sorting order (behind sprites of
// the same order), instead of over it.
class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

    RenderMode renderMode() const { return renderMode_; }
    void set_renderMode(RenderMode mode) { renderMode_ = mode; }
    int sortingOrder() const { return sortingOrder_; }
    void set_sortingOrder(int order) { sortingOrder_ = order; }

    bool isRootCanvas() const;
    float scaleFactor() const;
    // The screen size in canvas units.
    Vec2 size() const;

    // Places the canvas on the screen and every rectangle under it. Runs in the canvas's update
    // and before taps are hit-tested; a renderer calls it before drawing, after the tweens.
    void Layout() const;
    void PlaceTransform() const;

    // Active, enabled root canvases from the bottom one to the top one.
    static std::vector<Canvas*> RootCanvasesInDrawOrder(const Scene& scene);

    void Awake() override;
    void Update() override { Layout(); }

private:
    int sortingOrder_ = 0;
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
};

}  // namespace platform
