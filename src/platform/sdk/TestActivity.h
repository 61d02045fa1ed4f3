#pragma once
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/sdk/ActivityPort.h"

namespace platform {

// Test double: extras set by the test, calls recorded; a test can make any call fail.
class TestActivity : public ActivityPort {
public:
    std::optional<std::string> GetIntentStringExtra(const std::string& key) override {
        ++extraReads;
        if (!intentError.empty()) throw std::runtime_error(intentError);
        auto it = intentExtras.find(key);
        if (it == intentExtras.end()) return std::nullopt;
        return it->second;
    }
    void StartActivity(const std::string& action) override {
        startedActivities.push_back(action);
        if (!startActivityError.empty()) throw std::runtime_error(startActivityError);
    }
    void OpenUrl(const std::string& url) override {
        openedUrls.push_back(url);
        if (!openUrlError.empty()) throw std::runtime_error(openUrlError);
    }

    std::map<std::string, std::string> intentExtras;
    std::string intentError;         // non-empty: reading an extra throws this
    std::string startActivityError;  // non-empty: StartActivity throws this after recording
    std::string openUrlError;        // non-empty: OpenUrl throws this after recording
    int extraReads = 0;
    std::vector<std::string> startedActivities;
    std::vector<std::string> openedUrls;
};

}  // namespace platform
