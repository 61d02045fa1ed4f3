#pragma once
#include <vector>

#include "platform/backend/DrawCommand.h"

namespace platform {

// Commands drawn together in the world's back-to-front order: one sprite renderer, particle
// effect or frame animation, or a whole camera-mode canvas.
struct DrawLayer {
    int sortingOrder = 0;
    float z = 0;  // farther (larger) first among equal orders
    std::vector<DrawCommand> commands;
};

}  // namespace platform
