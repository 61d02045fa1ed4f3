#pragma once
#include "tools/art/_ArtCanvas.h"
#include "tools/art/_ArtColor.h"

// The art seen at launch: the splash picture and the update message's panel and buttons.
class _LaunchArtPainter {
public:
    static constexpr const char* kSplashPath = "Art/Splash/Splash.png";
    static constexpr const char* kUpdatePanelPath = "Art/Update/Panel.png";
    static constexpr const char* kUpdateButtonPath = "Art/Update/ButtonUpdate.png";
    static constexpr const char* kUpdateClosePath = "Art/Update/ButtonClose.png";

    // Three tubes being sorted, on a deep gradient.
    static _ArtCanvas Splash(int width, int height);
    static _ArtCanvas Panel(int width, int height);
    static _ArtCanvas Button(int width, int height, _ArtColor color);
};
