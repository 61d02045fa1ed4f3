/*
 * Checks JSON text for size and nesting before it reaches the parser, and turns each failure into
 * a category plus a phrase for the log. ReadFile fetches the text within the same byte limit and
 * hands it to Parse, which measures it with Depth first. No state is kept between calls.
 */
#include "platform/save/BoundedJson.h"

#include "platform/core/Log.h"
#include "platform/save/RegularFile.h"

namespace platform {

namespace {
BoundedJson::Failure FailureOf(RegularFile::Status status) {
    switch (status) {
        case RegularFile::Status::Missing: return BoundedJson::Failure::Missing;
        case RegularFile::Status::TooLarge: return BoundedJson::Failure::OverLimit;
        default: return BoundedJson::Failure::Unreadable;
    }
}
}  // namespace

// Counts brackets without parsing, so it works on malformed text too. With limit 1, {"a":[1]}
// returns 2 as soon as the [ is met.
int BoundedJson::Depth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and brackets inside text stay uncounted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest && (deepest = depth) > limit) return deepest;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

BoundedJson::Result BoundedJson::Parse(std::string_view text, Limits limits) {
    if (text.size() > limits.maxBytes)
        return {std::nullopt, Failure::OverLimit, Cat("is larger than the limit of ", limits.maxBytes, " bytes")};
    if (Depth(text, limits.maxDepth) > limits.maxDepth)
        return {std::nullopt, Failure::OverLimit, Cat("is nested deeper than the limit of ", limits.maxDepth, " levels")};
    // With exceptions switched off, bad input yields a discarded value, which must be tested
    // before use.
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded()) return {std::nullopt, Failure::NotJson, "is not JSON text"};
    return {std::move(json), Failure::None, {}};
}

BoundedJson::Result BoundedJson::ReadFile(const std::filesystem::path& path, Limits limits) {
    RegularFile::Result file = RegularFile::Read(path, limits.maxBytes);
    if (!file.text) return {std::nullopt, FailureOf(file.status), std::move(file.problem)};
    return Parse(*file.text, limits);
}

}  // namespace platform
