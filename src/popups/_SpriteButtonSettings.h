#pragma once
#include <array>

#include "platform/engine/2d/Sprite.h"

// The background of a settings switch: [0] off, [1] on.
struct _SpriteButtonSettings {
    std::array<platform::Sprite, 2> spritesButton;
};
