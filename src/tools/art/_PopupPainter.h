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
    // A raised face: a dark rim and a drop below, the face lit from the top; pressed, the face sinks
    // onto the drop and darkens, so a press reads at a glance. Half sizes hw x hh about (cx, cy).
    static void RaisedFace(_ArtCanvas& canvas, float cx, float cy, float hw, float hh, float radius, _ArtColor face,
                           bool pressed);

    static std::vector<_ArtGenerator::Picture> Pictures();
};
