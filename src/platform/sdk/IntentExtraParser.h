#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// Reads the launch intent's string extras from the command line: every
// "--intent-extra KEY=TEXT" or "--intent-extra=KEY=TEXT". The text runs to the end of the
// argument and may itself hold '=' (JSON does). A later extra with the same key wins, as
// on the phone. A malformed one is skipped with a log line.
class IntentExtraParser {
public:
    static constexpr std::string_view kOption = "--intent-extra";

    // "KEY=TEXT" split at the first '='; none when there is no '=' or the key is empty.
    static std::optional<std::pair<std::string, std::string>> ParseAssignment(std::string_view assignment);
    // Every extra among the arguments; other arguments are left alone.
    static std::map<std::string, std::string> FromArguments(const std::vector<std::string>& arguments);
    // The values an argument parser collected for the option, each "KEY=TEXT".
    static std::map<std::string, std::string> FromAssignments(const std::vector<std::string>& assignments);
};

}  // namespace platform
