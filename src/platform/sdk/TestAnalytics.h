/*
 * Appends each logged event to one public vector and answers the test's questions by scanning it.
 * No index or counter is kept beside it, so a test may clear events between steps and the answers
 * follow.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/sdk/AnalyticsEvent.h"
#include "platform/sdk/AnalyticsPort.h"

namespace platform {

// Test double: keeps every event in order.
class TestAnalytics : public AnalyticsPort {
public:
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {}) override {
        events.push_back({name, parameters});
    }

    // One entry per event, so repeated names appear repeatedly.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& event : events) names.push_back(event.name);
        return names;
    }
    int Count(const std::string& name) const {
        int count = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& event : events) count += event.name == name;
        return count;
    }
    // The last event of that name, or nullptr.
    const AnalyticsEvent* Last(const std::string& name) const {
        // Searches from the back, so the first match is the latest. The pointer goes into events
        // and may dangle after the next LogEvent.
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }

    std::vector<AnalyticsEvent> events;
};

}  // namespace platform
