#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/2d/Sprite.h"

// One ball theme: a sprite per ball colour, indexed by the colour number.
struct _ThemeBall {
    std::int32_t idThemeBall = 0;
    std::vector<platform::Sprite> themeBall;
};
