#include "platform/engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Screen.h"
#include "platform/engine/ui/Canvas.h"

namespace platform {

void CanvasScaler::set_referenceResolution(Vec2 resolution) {
    referenceResolution_ = resolution;
    Rescale();
}

void CanvasScaler::set_matchWidthOrHeight(float match) {
    match_ = std::isnan(match) ? 0 : std::clamp(match, 0.0f, 1.0f);
    Rescale();
}

void CanvasScaler::Rescale() const {
    if (auto* canvas = GetComponent<Canvas>()) canvas->PlaceTransform();
}

float CanvasScaler::scaleFactor() const {
    return ScaleFactorFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

float CanvasScaler::ScaleFactorFor(Vec2 screenSize) const {
    const Vec2 ref = referenceResolution_;
    if (screenSize.x <= 0 || screenSize.y <= 0 || ref.x <= 0 || ref.y <= 0) return 1;
    // Averaging in log space makes a screen twice as wide and half as tall come out at 1 with
    // a match of 0.5, which a plain average of the ratios would not.
    const float logWidth = std::log2(screenSize.x / ref.x);
    const float logHeight = std::log2(screenSize.y / ref.y);
    return std::exp2(Lerp(logWidth, logHeight, match_));
}

}  // namespace platform
