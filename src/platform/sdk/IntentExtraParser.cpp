/*
 * Turns KEY=TEXT assignments into a map of extras. Both entry points pass each one to Add, which
 * splits it with ParseAssignment, skips a malformed one and otherwise overwrites what the key
 * held.
 */
#include "platform/sdk/IntentExtraParser.h"

#include "platform/core/Log.h"
#include "platform/sdk/LogSafeText.h"

namespace platform {
namespace {
void Add(std::map<std::string, std::string>& extras, std::string_view assignment) {
    auto parsed = IntentExtraParser::ParseAssignment(assignment);
    if (!parsed) {
        Log::Warning(Cat(IntentExtraParser::kOption, ": \"", LogSafeText(assignment),
                         "\" is not KEY=TEXT with a non-empty key; skipped"));
        return;
    }
    extras[parsed->first] = std::move(parsed->second);
}
}  // namespace

std::optional<std::pair<std::string, std::string>> IntentExtraParser::ParseAssignment(std::string_view assignment) {
    size_t equals = assignment.find('=');
    // "data=a=b" gives the key "data" and the text "a=b", and "data=" is accepted with an empty
    // text, but "=x" is refused because its '=' is at 0.
    if (equals == std::string_view::npos || equals == 0) return std::nullopt;
    return std::pair{std::string(assignment.substr(0, equals)), std::string(assignment.substr(equals + 1))};
}

std::map<std::string, std::string> IntentExtraParser::FromArguments(const std::vector<std::string>& arguments) {
    std::map<std::string, std::string> extras;
    // The trailing '=' is part of the match, so a longer option such as "--intent-extras=x" is not
    // taken for this one.
    const std::string joinedForm = std::string(kOption) + "=";
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == kOption) {
            if (i + 1 == arguments.size()) {
                Log::Warning(Cat(kOption, ": missing KEY=TEXT at the end of the command line"));
                break;
            }
            // The next argument is taken as the value whatever it looks like, and the increment
            // keeps the loop from examining it again.
            Add(extras, arguments[++i]);
        } else if (argument.starts_with(joinedForm)) {
            Add(extras, std::string_view(argument).substr(joinedForm.size()));
        }
    }
    return extras;
}

std::map<std::string, std::string> IntentExtraParser::FromAssignments(const std::vector<std::string>& assignments) {
    std::map<std::string, std::string> extras;
    for (const std::string& assignment : assignments) Add(extras, assignment);
    return extras;
}

}  // namespace platform
