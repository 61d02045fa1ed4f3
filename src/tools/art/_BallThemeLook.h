#pragma once
#include <array>
#include <string>

#include "tools/art/_ArtColor.h"
#include "tools/art/_BallStyle.h"

// One ball theme of the catalogue: its name, style and the colour of each of the 16 balls.
// Every ball of every theme also carries its own symbol, so that colours that look alike to a
// colour-blind player still differ at a glance.
struct _BallThemeLook {
    std::string name;
    _BallStyle style = _BallStyle::Glossy;
    std::array<_ArtColor, 16> palette{};
};
