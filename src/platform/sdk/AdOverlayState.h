#pragma once
#include <string>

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
    bool bannerVisible = false;
};

}  // namespace platform
