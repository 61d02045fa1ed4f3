#pragma once
#include <string>

namespace platform {

// A sound asset: a name for logs and tests, the file it comes from, and its length in seconds
// (0 when the backend has not measured it).
struct AudioClip {
    std::string name;
    std::string path;
    double lengthSeconds = 0;
};

}  // namespace platform
