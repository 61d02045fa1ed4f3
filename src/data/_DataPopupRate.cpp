#include "data/_DataPopupRate.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/save/AtomicFile.h"
#include "platform/save/JsonReader.h"

namespace {
using Json = nlohmann::ordered_json;

void LogFallback(const std::filesystem::path& file, const char* field, const std::string& problem) {
    platform::Log::Error(platform::Cat("designer data ", file.string(), ": ", field, " ", problem,
                                       "; the default is used"));
}

// A level count: a whole number, 0 or more.
void ReadCount(const std::filesystem::path& file, const Json& json, const char* field, std::int32_t& value) {
    const auto found = json.find(field);
    if (found == json.end())
        LogFallback(file, field, "is missing");
    else if (!platform::JsonReader::FitsInteger<std::int32_t>(*found) || found->get<std::int32_t>() < 0)
        LogFallback(file, field, "is not a whole number of 0 or more");
    else
        value = found->get<std::int32_t>();
}
}  // namespace

_DataPopupRate _DataPopupRate::Load(const std::filesystem::path& file) {
    _DataPopupRate data;
    const std::optional<std::string> text = platform::AtomicFile::ReadWhole(file);
    const Json json = text ? Json::parse(*text, nullptr, false) : Json();
    if (!json.is_object()) {
        LogFallback(file, "the file", text ? "is not a JSON object" : "cannot be read");
        return data;
    }
    ReadCount(file, json, "numLevelStartShowRate", data.numLevelStartShowRate);
    ReadCount(file, json, "distanceLevelShowRate", data.distanceLevelShowRate);
    return data;
}

std::filesystem::path _DataPopupRate::AssetPath() {
    return std::filesystem::path(HUETUBES_ASSET_DIR) / "data" / "DataPopupRate.json";
}
