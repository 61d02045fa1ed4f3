#pragma once
#include <optional>
#include <string>

namespace platform {

// The game's running activity: the string extras of the intent that launched it, starting
// another activity by its intent action, and opening a URL. Main thread only. A failing call
// throws std::runtime_error, as the phone's bridge does.
class ActivityPort {
public:
    virtual ~ActivityPort() = default;
    // The extra's text; none when the intent carries no such extra.
    virtual std::optional<std::string> GetIntentStringExtra(const std::string& key) = 0;
    virtual void StartActivity(const std::string& action) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace platform
