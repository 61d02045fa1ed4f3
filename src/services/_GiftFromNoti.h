#pragma once
#include <optional>
#include <string>

#include "platform/tasks/Task.h"

// Reads the gift a notification put into the launch intent: the string extra "test", which
// holds the gift's JSON. Keeps nothing; each read asks the intent afresh.
class _GiftFromNoti {
public:
    static constexpr const char* kKeyExtra = "test";

    // Already ended when it returns: with the text, none when the intent has no such extra, or
    // with the activity's error.
    platform::Task<std::optional<std::string>> GetDataGiftFromNotif();
};
