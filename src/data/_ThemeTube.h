#pragma once
#include <vector>

#include "platform/engine/2d/Sprite.h"

// The tube themes: one tube sprite per theme, indexed by theme.
struct _ThemeTube {
    std::vector<platform::Sprite> themeTube;
};
