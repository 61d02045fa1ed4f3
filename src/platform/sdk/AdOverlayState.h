#pragma once
#include <algorithm>
#include <string>

#include "platform/core/Math.h"
#include "platform/sdk/AdFormat.h"

namespace platform {

// What the ads network draws over the game, for the renderer: a full-screen ad while one is
// shown, and whether a banner is on screen (at the bottom).
struct AdOverlayState {
    // The banner strip's height, as a part of the screen's height.
    static constexpr float kBannerHeightFraction = 0.07f;

    bool fullScreenShown = false;
    AdFormat format = AdFormat::Interstitial;
    std::string unitId;
    double secondsLeft = 0;  // until the shown ad ends on its own
    bool closeShown = false;  // the close control, which comes a moment after the ad
    bool bannerVisible = false;

    // Where the close control stands on a screen of that size: a square in the top right corner.
    static Rect CloseControlRect(float screenWidth, float screenHeight) {
        const float side = std::max(screenWidth, screenHeight) * 0.06f;
        const float margin = side * 0.4f;
        return {screenWidth - margin - side, margin, side, side};
    }
};

}  // namespace platform
