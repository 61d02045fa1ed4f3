#include "board/_FileLevel.h"

#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace {
using Json = nlohmann::ordered_json;

// The first problem of the asset's JSON, or empty when it is a valid pack list.
std::string Problem(const Json& json) {
    if (!json.is_object()) return "is not an object";
    for (const char* name : {"pathFileLevel", "listLengthFileLevel"})
        if (!json.contains(name) || !json[name].is_array()) return platform::Cat(name, " is not an array");
    const Json& paths = json["pathFileLevel"];
    const Json& lengths = json["listLengthFileLevel"];
    if (paths.size() != lengths.size())
        return platform::Cat("pathFileLevel lists ", paths.size(), " packs but listLengthFileLevel ", lengths.size());
    if (paths.empty()) return "lists no pack";
    for (std::size_t p = 0; p < paths.size(); ++p) {
        if (!paths[p].is_string() || paths[p].get<std::string>().empty())
            return platform::Cat("pathFileLevel[", p, "] is not a resource path");
        if (!lengths[p].is_number_integer() || lengths[p].get<std::int64_t>() < 1 ||
            lengths[p].get<std::int64_t>() > std::numeric_limits<std::int32_t>::max())
            return platform::Cat("listLengthFileLevel[", p, "] is not a positive entry count");
    }
    return {};
}
}  // namespace

std::string _FileLevel::ToJsonText() const {
    Json json;
    json["pathFileLevel"] = pathFileLevel;
    json["listLengthFileLevel"] = listLengthFileLevel;
    return json.dump(2) + "\n";
}

std::optional<_FileLevel> _FileLevel::Parse(std::string_view text, std::string_view source) {
    const Json json = Json::parse(text, nullptr, false);
    const std::string problem = json.is_discarded() ? "is not JSON" : Problem(json);
    if (!problem.empty()) {
        platform::Log::Error(platform::Cat("level pack list ", source, ": ", problem));
        return std::nullopt;
    }
    _FileLevel fileLevel;
    fileLevel.pathFileLevel = json["pathFileLevel"].get<std::vector<std::string>>();
    fileLevel.listLengthFileLevel = json["listLengthFileLevel"].get<std::vector<std::int32_t>>();
    return fileLevel;
}

std::optional<_FileLevel> _FileLevel::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        platform::Log::Error(platform::Cat("level pack list ", file.string(), ": cannot be read"));
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

std::filesystem::path _FileLevel::AssetPath() { return std::filesystem::path(HUETUBES_ASSET_DIR) / "data" / "FileLevel.json"; }
