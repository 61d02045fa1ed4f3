#pragma once
#include <string>
#include <vector>

#include "platform/sdk/AnalyticsParameter.h"

namespace platform {

// The analytics service: an event is handed over and forgotten. Main thread only.
class AnalyticsPort {
public:
    virtual ~AnalyticsPort() = default;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {}) = 0;
};

}  // namespace platform
