#pragma once
#include <string>
#include <vector>

namespace platform {

// A named animation: sprite names shown one after another, evenly over its duration.
struct FrameAnimation {
    std::string name;
    std::vector<std::string> frames;
    float duration = 0;  // seconds
};

}  // namespace platform
