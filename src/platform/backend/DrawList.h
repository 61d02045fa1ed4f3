#pragma once
#include <vector>

#include "platform/backend/DrawCommand.h"

namespace platform {

// Everything one frame shows: the clear colour, then the commands back to front.
struct DrawList {
    Rgba8 clearColor{0, 0, 0, 255};
    std::vector<DrawCommand> commands;

    bool operator==(const DrawList&) const = default;
};

}  // namespace platform
