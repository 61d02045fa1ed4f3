#pragma once
#include <map>
#include <string>

#include "platform/sdk/ActivityPort.h"

namespace platform {

// Desktop activity: the launch extras come from the command line; starting an activity or
// opening a URL is only logged. Nothing is ever handed to a shell or another program.
class LocalActivity : public ActivityPort {
public:
    explicit LocalActivity(std::map<std::string, std::string> intentExtras = {})
        : intentExtras_(std::move(intentExtras)) {}

    std::optional<std::string> GetIntentStringExtra(const std::string& key) override;
    void StartActivity(const std::string& action) override;
    void OpenUrl(const std::string& url) override;

private:
    std::map<std::string, std::string> intentExtras_;
};

}  // namespace platform
