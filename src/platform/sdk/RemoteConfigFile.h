#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace platform {

// The desktop's remote values, remote_config.json: one JSON object, key -> text. A number or a
// flag written without quotes is taken as the text it is written as.
class RemoteConfigFile {
public:
    using Values = std::map<std::string, std::string>;

    // None, logged, when the file is missing or does not read (not a regular file, over the
    // size or nesting limit of BoundedJson, not one JSON object).
    static std::optional<Values> Read(const std::filesystem::path& file);
};

}  // namespace platform
