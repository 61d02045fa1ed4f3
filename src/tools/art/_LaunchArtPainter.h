#pragma once
#include "tools/art/_ArtCanvas.h"

// The art seen at launch: the splash picture.
class _LaunchArtPainter {
public:
    static constexpr const char* kSplashPath = "Art/Splash/Splash.png";

    // Three tubes being sorted, on a deep gradient.
    static _ArtCanvas Splash(int width, int height);
};
