/*
 * Reads the file through BoundedJson and flattens its top-level object into a map of texts,
 * returning none on failure. An empty object is still a success, giving an empty map.
 */
#include "platform/sdk/RemoteConfigFile.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/save/BoundedJson.h"

namespace platform {

std::optional<RemoteConfigFile::Values> RemoteConfigFile::Read(const std::filesystem::path& file) {
    const BoundedJson::Result read = BoundedJson::ReadFile(file);
    if (read.failure == BoundedJson::Failure::Missing) {
        Log::Info(Cat("remote config: no ", file.string(), "; the fetch fails"));
        return std::nullopt;
    }
    if (!read.json || !read.json->is_object()) {
        Log::Error(Cat("remote config: ", file.string(), " ", (read.json ? "is not one JSON object" : read.problem),
                       "; the fetch fails"));
        return std::nullopt;
    }
    // For {"a": 5, "b": "x"} the map holds 5 and x; dump would leave the quotes around x. A nested
    // object becomes its compact JSON text.
    Values values;
    // The service holds every value as text.
    for (const auto& [key, value] : read.json->items())
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return values;
}

}  // namespace platform
