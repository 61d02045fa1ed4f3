#pragma once
#include <vector>

#include "tools/art/_ArtCanvas.h"
#include "tools/art/_ArtGenerator.h"

// The heads-up display's buttons (settings, shop, undo, add tube, replay, skip, each also pressed,
// and add tube once used), the video icon, the undo count badge and the coin counter's plate, at
// the paths and sizes of _UiInGamePlaySprites.
class _HudPainter {
public:
    enum class Glyph { Settings, Shop, Undo, AddTube, Replay, Skip };

    static _ArtCanvas Button(Glyph glyph, bool pressed, bool used = false);
    static _ArtCanvas VideoIcon();
    static _ArtCanvas Badge();
    static _ArtCanvas CoinCounter();

    static std::vector<_ArtGenerator::Picture> Pictures();
};
