#pragma once
#include "tools/art/_ArtCanvas.h"

// The small effect sprites: the coin that flies to the counter and the white particles of the
// tube-full burst (white so that a particle's colour tints them).
class _EffectPainter {
public:
    static _ArtCanvas Coin(int size);
    static _ArtCanvas Sparkle(int size);
    static _ArtCanvas SoftDot(int size);
};
