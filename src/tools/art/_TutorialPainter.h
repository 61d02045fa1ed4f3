#pragma once
#include <string>
#include <utility>
#include <vector>

#include "tools/art/_ArtCanvas.h"

// The tutorial's pictures: the hand that points down at a tube, and the tick and X that mark
// which tubes can take the lifted ball.
class _TutorialPainter {
public:
    static constexpr const char* kHandPath = "Art/Tutorial/Hand.png";
    static constexpr const char* kTickPath = "Art/Tutorial/Tick.png";
    static constexpr const char* kXPath = "Art/Tutorial/X.png";

    static _ArtCanvas Hand(int width, int height);
    static _ArtCanvas Tick(int size);
    static _ArtCanvas Cross(int size);
    // Every tutorial picture under its path.
    static std::vector<std::pair<std::string, _ArtCanvas>> Pictures();
};
