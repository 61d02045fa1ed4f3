#pragma once
#include <string>
#include <vector>

#include "tools/art/_ArtCanvas.h"

// The theme shop's art: cell frames for each face, the in-use tick and the lock, the tabs and
// page markers, the panel, the bar's buttons and icons and the gift halo.
class _ShopPainter {
public:
    struct Named {
        std::string path;
        _ArtCanvas canvas;
    };
    // Every shop picture under its path ("Art/Shop/...").
    static std::vector<Named> All();

    // faces: 0 in use, 1 owned, 2 locked.
    static _ArtCanvas Frame(int width, int height, int face);
    static _ArtCanvas Tick(int size);
    static _ArtCanvas Lock(int width, int height);
};
