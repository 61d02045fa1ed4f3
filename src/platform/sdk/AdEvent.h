#pragma once
#include <cstdint>
#include <string>

#include "platform/sdk/AdFormat.h"

namespace platform {

// Something that happened to one ad object of the ads network.
struct AdEvent {
    enum class Type { Loaded, FailedToLoad, Opened, Closed, FailedToShow, RewardEarned };

    uint64_t ad = 0;  // the id the network's Load returned
    AdFormat format = AdFormat::Banner;
    std::string unitId;
    Type type = Type::Loaded;
    std::string message;  // why a load or show failed; empty otherwise
};

}  // namespace platform
