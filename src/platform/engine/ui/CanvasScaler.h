#pragma once
#include "platform/core/Math.h"
#include "platform/engine/Component.h"

namespace platform {

// Scales a canvas with the screen: the canvas is laid out at a reference resolution and scaled
// by the log-average of the width and height ratios, weighted by the match (0 follows the
// width, 1 the height).
class CanvasScaler : public Component {
public:
    Vec2 referenceResolution() const { return referenceResolution_; }
    void set_referenceResolution(Vec2 resolution);
    float matchWidthOrHeight() const { return match_; }
    void set_matchWidthOrHeight(float match);

    // For the current screen size.
    float scaleFactor() const;
    // For a given screen size in pixels; 1 when either size is not positive.
    float ScaleFactorFor(Vec2 screenSize) const;

    void Awake() override { Rescale(); }

private:
    // Re-places the canvas at once, so its scale is right for whoever reads it this frame.
    void Rescale() const;

    Vec2 referenceResolution_{800, 600};
    float match_ = 0;
};

}  // namespace platform
