#pragma once
#include <vector>

#include "tools/art/_ArtCanvas.h"
#include "tools/art/_ArtGenerator.h"

// The pieces every popup is made of: the panel behind its content, a wide button in its normal and
// pressed look, the round close button in both looks and a coin icon for prices and rewards, at
// the paths and sizes of _PopupSprites.
class _PopupPainter {
public:
    static _ArtCanvas Panel();
    static _ArtCanvas Button(bool pressed);
    static _ArtCanvas Close(bool pressed);

    static std::vector<_ArtGenerator::Picture> Pictures();
};
