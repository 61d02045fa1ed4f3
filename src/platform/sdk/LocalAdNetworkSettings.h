#pragma once
#include <filesystem>

#include "platform/sdk/LocalAdNetwork.h"

namespace platform {

// The desktop ads network's settings from "ads.json" in the data folder, so a player can play with
// ads that fail to load or load slowly:
//     {"fillRate": 0.5, "loadLatencyMs": 2000, "fullScreenSeconds": 5, "seed": 7}
// Every key is optional; a missing file keeps the defaults, and a bad value (out of range, not a number, infinite) is logged and ignored.
class LocalAdNetworkSettings {
public:
    static constexpr const char* kFileName = "ads.json";
    // The ranges a value is taken from, here and on the command line.
    static constexpr int kMaxLoadLatencyMs = 600000;
    static constexpr double kMinFullScreenSeconds = 0.1;
    static constexpr double kMaxFullScreenSeconds = 600;

    static LocalAdNetwork::Options Read(const std::filesystem::path& dataFolder, LocalAdNetwork::Options defaults = {});
};

}  // namespace platform
