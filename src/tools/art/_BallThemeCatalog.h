#pragma once
#include <vector>

#include "tools/art/_BallThemeLook.h"

// The ball themes the generator paints, in catalogue order; the first is the default theme.
class _BallThemeCatalog {
public:
    static std::vector<_BallThemeLook> Themes();
    // The default theme's colours: 16 hues spread over light and dark, each with its own mark.
    static std::array<_ArtColor, 16> DefaultPalette();
};
