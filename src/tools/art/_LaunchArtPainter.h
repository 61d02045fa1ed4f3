#pragma once
#include "tools/art/_ArtCanvas.h"

// The art seen at launch: the splash picture, and the icon the desktop's menu shows.
class _LaunchArtPainter {
public:
    static constexpr const char* kSplashPath = "Art/Splash/Splash.png";
    static constexpr const char* kIconPath = "Art/Icon/Icon.png";
    static constexpr int kIconSize = 256;

    // Three tubes being sorted, on a deep gradient.
    static _ArtCanvas Splash(int width, int height);
    // The splash's tubes on a rounded square of its gradient, clear around it.
    static _ArtCanvas Icon(int size);
};
