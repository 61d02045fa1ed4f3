#pragma once
#include <string>
#include <vector>

namespace platform {

// Settings that apply to every later ad request.
struct AdRequestConfiguration {
    static constexpr int kChildDirectedUnspecified = -1;

    std::vector<std::string> testDeviceIds;
    int tagForChildDirectedTreatment = kChildDirectedUnspecified;
};

}  // namespace platform
