#pragma once
#include <string>

#include "tools/art/_ArtColor.h"

// One tube theme: the glass tint inside, the outline and the rim.
struct _TubeThemeLook {
    std::string name;
    _ArtColor fill;
    _ArtColor outline;
    _ArtColor rim;
    bool glow = false;
};
