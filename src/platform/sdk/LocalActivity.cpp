/*
 * Answers extras from the map given at construction and turns activity starts and URL opens into
 * log lines, passing their text through LogSafeText first.
 */
#include "platform/sdk/LocalActivity.h"

#include "platform/core/Log.h"
#include "platform/sdk/LogSafeText.h"

namespace platform {

std::optional<std::string> LocalActivity::GetIntentStringExtra(const std::string& key) {
    auto it = intentExtras_.find(key);
    if (it == intentExtras_.end()) return std::nullopt;
    return it->second;
}

void LocalActivity::StartActivity(const std::string& action) {
    Log::Info(Cat("activity: start \"", LogSafeText(action), "\""));
}

void LocalActivity::OpenUrl(const std::string& url) { Log::Info(Cat("activity: open URL \"", LogSafeText(url), "\"")); }

}  // namespace platform
