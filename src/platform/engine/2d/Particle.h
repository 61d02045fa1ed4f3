#pragma once
#include "platform/core/Math.h"

namespace platform {

// One live particle as a renderer draws it: a square of the effect's sprite.
struct Particle {
    Vec3 position;  // world
    float size = 0;  // world units
    Color color;
};

}  // namespace platform
