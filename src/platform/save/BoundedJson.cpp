/*
 * Checks JSON text against its limits before the parser sees it, and can split an object into its
 * members without parsing them. The size is tested first, which bounds the work of the nesting
 * scan, and only text that passes both reaches the parser. The scans follow just quotes, escapes
 * and brackets, so whether the text is valid JSON is left to the parser. Split members are views
 * into the caller's text, which must outlive them.
 */
#include "platform/save/BoundedJson.h"

#include "platform/core/Log.h"
#include "platform/save/RegularFile.h"

namespace platform {

namespace {
constexpr std::size_t kNone = std::string_view::npos;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::size_t SkipSpace(std::string_view text, std::size_t i) {
    while (i < text.size() && IsSpace(text[i])) ++i;
    return i;
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = SkipSpace(text, 0);
    std::size_t last = text.size();
    while (last > first && IsSpace(text[last - 1])) --last;
    return text.substr(first, last - first);
}

// The position just past the text that opens with the quote at i; kNone when it never closes.
std::size_t EndOfString(std::string_view text, std::size_t i) {
    // A backslash skips the character after it, so an escaped quote does not end the text: for
    // "a\"b" starting at 0 the result is 6. A backslash as the last character runs past the end
    // and gives kNone.
    for (++i; i < text.size(); ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            return i + 1;
    }
    return kNone;
}

// The position of the ',' or '}' that ends the member value starting at i; kNone when the text
// ends first or a bracket closes that the value did not open.
std::size_t EndOfValue(std::string_view text, std::size_t i) {
    // Counts both kinds of bracket together. In [1,2],"b":3} the comma at 2 lies at depth 1 and is
    // passed over, and the one at 5 ends the value.
    std::size_t depth = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"') {
            if ((i = EndOfString(text, i)) == kNone) return kNone;
            // EndOfString already moved i past the closing quote, so the increment below must be
            // skipped.
            continue;
        }
        if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            // At depth 0 a '}' closes the object that holds the member, while a ']' has no
            // partner.
            if (depth == 0) return c == '}' ? i : kNone;
            --depth;
        } else if (c == ',' && depth == 0) {
            return i;
        }
        ++i;
    }
    return kNone;
}

BoundedJson::Failure FailureOf(RegularFile::Status status) {
    switch (status) {
        case RegularFile::Status::Missing: return BoundedJson::Failure::Missing;
        case RegularFile::Status::TooLarge: return BoundedJson::Failure::OverLimit;
        default: return BoundedJson::Failure::Unreadable;
    }
}
}  // namespace

int BoundedJson::Depth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // deepest is raised only when depth passes it, and the limit is tested only then. With
            // limit 2, "[[[[" returns 3 at the third bracket.
            if (++depth > deepest && (deepest = depth) > limit) return deepest;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

std::optional<std::vector<BoundedJson::Member>> BoundedJson::ObjectMembers(std::string_view text) {
    std::vector<Member> members;
    std::size_t i = SkipSpace(text, 0);
    if (i >= text.size() || text[i] != '{') return std::nullopt;
    i = SkipSpace(text, i + 1);
    // The empty object is handled apart because the loop below demands a key. That demand also
    // rejects a trailing comma, as in {"a":1,}.
    if (i < text.size() && text[i] == '}') {
        if (SkipSpace(text, i + 1) != text.size()) return std::nullopt;
        return members;
    }
    for (;;) {
        if (i >= text.size() || text[i] != '"') return std::nullopt;
        const std::size_t keyEnd = EndOfString(text, i);
        if (keyEnd == kNone) return std::nullopt;
        const std::size_t colon = SkipSpace(text, keyEnd);
        if (colon >= text.size() || text[colon] != ':') return std::nullopt;
        const std::size_t valueEnd = EndOfValue(text, colon + 1);
        if (valueEnd == kNone) return std::nullopt;
        // The key keeps its quotes and escapes, and repeated keys are all kept in order. The value
        // may be empty, as for {"a":}.
        members.push_back({text.substr(i, keyEnd - i), Trimmed(text.substr(colon + 1, valueEnd - colon - 1))});
        i = SkipSpace(text, valueEnd + 1);
        if (text[valueEnd] == '}') break;
    }
    // Only white space may follow the closing brace.
    if (i != text.size()) return std::nullopt;
    return members;
}

BoundedJson::Result BoundedJson::Parse(std::string_view text, Limits limits) {
    if (text.size() > limits.maxBytes)
        return {std::nullopt, Failure::OverLimit, Cat("is larger than the limit of ", limits.maxBytes, " bytes")};
    // Nesting equal to the limit passes: with 64, a depth of 64 is parsed and 65 is refused.
    if (Depth(text, limits.maxDepth) > limits.maxDepth)
        return {std::nullopt, Failure::OverLimit, Cat("is nested deeper than the limit of ", limits.maxDepth, " levels")};
    // The last argument turns exceptions off, so bad text comes back as a discarded value.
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
