#pragma once
#include "tools/art/_ArtCanvas.h"
#include "tools/art/_BallStyle.h"

// Paints one ball sprite: a square picture of the given size with the ball centred in it and
// a small transparent margin. mark is the symbol number, or -1 for none.
class _BallPainter {
public:
    static _ArtCanvas Paint(_BallStyle style, _ArtColor color, int mark, int size);
    // Where mark number `mark` lies on a ball picture of the given size.
    static _ArtShapes::Sdf MarkShape(int mark, int size);
    // The ball's outer edge on a picture with centre c and radius r.
    static _ArtShapes::Sdf Silhouette(_BallStyle style, float c, float r);
    // The colour of the rim round every ball.
    static constexpr _ArtColor kRim{0.96f, 0.97f, 1.0f, 1.0f};

private:
    static void PaintBody(_ArtCanvas& canvas, _BallStyle style, _ArtColor color, float c, float r);
    static void PaintMark(_ArtCanvas& canvas, _BallStyle style, _ArtColor color, int mark, int size);
    static float Radius(int size);
};
