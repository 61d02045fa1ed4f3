#pragma once
#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// JSON read from outside the program (the player's files, designer data, remote settings) is
// parsed only within a size and a nesting limit: deeper nesting could exhaust the stack when the
// value is later copied or written, and a huge file would stall a frame.
class BoundedJson {
public:
    struct Limits {
        std::size_t maxBytes = std::size_t{2} << 20;
        int maxDepth = 64;
    };

    enum class Failure { None, Missing, Unreadable, OverLimit, NotJson };

    struct Result {
        std::optional<nlohmann::ordered_json> json;
        Failure failure = Failure::None;
        // Why there is no value, for a log line after the file's name, e.g. "is nested deeper
        // than the limit of 64 levels"; empty when json is set.
        std::string problem;
    };

    static Result Parse(std::string_view text) { return Parse(text, Limits{}); }
    static Result Parse(std::string_view text, Limits limits);
    // Opens only a regular file (see RegularFile).
    static Result ReadFile(const std::filesystem::path& path) { return ReadFile(path, Limits{}); }
    static Result ReadFile(const std::filesystem::path& path, Limits limits);

    // The deepest nesting of arrays and objects in text, stopping early once past limit.
    static int Depth(std::string_view text, int limit);

    // One member of a JSON object as written: the key with its quotes, and the value.
    struct Member {
        std::string_view key;
        std::string_view value;
    };
    // The members of text when it is one object whose quotes and brackets pair up, whatever its
    // members hold; nothing for a text cut short or one that is not an object. A reader can then
    // parse each member on its own, so that one bad member costs only itself.
    static std::optional<std::vector<Member>> ObjectMembers(std::string_view text);
};

}  // namespace platform
