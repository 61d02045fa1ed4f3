#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdk/AnalyticsPort.h"

namespace platform {

class Time;

// Desktop analytics: each event becomes one JSON line appended to analytics.jsonl in the data
// folder: {"name", "parameters": [{"name", "kind", "value"}...], "time": game seconds}.
// Each line is written and flushed at once, so a killed game loses no event.
class LocalAnalytics : public AnalyticsPort {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    LocalAnalytics(const Time& clock, std::filesystem::path dataFolder);

    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {}) override;
    const std::filesystem::path& filePath() const { return filePath_; }

    // The JSON line of one event, without its line end.
    static std::string ToJsonLine(const std::string& name, const std::vector<AnalyticsParameter>& parameters,
                                  double gameTime);

private:
    const Time& clock_;
    std::filesystem::path filePath_;
    bool lastWriteFailed_ = false;  // logs a failing file once, not once per event
};

}  // namespace platform
