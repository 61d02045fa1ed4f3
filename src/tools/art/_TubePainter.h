#pragma once
#include <vector>

#include "tools/art/_ArtCanvas.h"
#include "tools/art/_TubeThemeLook.h"

// Paints a tube sprite: an open glass tube with a rim at the top and a round bottom. Levels
// squash the tube vertically to show their capacity (to about half its height), so the
// bottom and the rim are drawn twice as tall as they should look.
class _TubePainter {
public:
    static constexpr int kWidth = 88;
    static constexpr int kHeight = 640;

    static std::vector<_TubeThemeLook> Themes();
    static _ArtCanvas Paint(const _TubeThemeLook& theme);
};
