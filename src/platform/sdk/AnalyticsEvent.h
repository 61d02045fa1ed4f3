#pragma once
#include <string>
#include <vector>

#include "platform/sdk/AnalyticsParameter.h"

namespace platform {

// An event as the game reported it: its name and its parameters in the order given.
struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;

    // The parameter of that name, or nullptr.
    const AnalyticsParameter* Find(const std::string& parameterName) const {
        for (const auto& parameter : parameters)
            if (parameter.name == parameterName) return &parameter;
        return nullptr;
    }
    bool operator==(const AnalyticsEvent&) const = default;
};

}  // namespace platform
