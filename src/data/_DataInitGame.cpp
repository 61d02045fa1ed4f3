#include "data/_DataInitGame.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/save/AtomicFile.h"
#include "platform/save/JsonReader.h"
#include "platform/sdk/Application.h"

namespace {
using Json = nlohmann::ordered_json;

constexpr std::int32_t kMaxUndoLimit = 1000;
constexpr float kMaxPopupSeconds = 10;

void LogFallback(const std::filesystem::path& file, const char* field, const std::string& problem) {
    platform::Log::Error(platform::Cat("designer data ", file.string(), ": ", field, " ", problem,
                                       "; the default is used"));
}
}  // namespace

void _DataInitGame::SetLinkRateGame() { linkRateGame = "market://details?id=" + platform::Application::identifier(); }

_DataInitGame _DataInitGame::Load(const std::filesystem::path& file) {
    _DataInitGame data;
    const std::optional<std::string> text = platform::AtomicFile::ReadWhole(file);
    const Json json = text ? Json::parse(*text, nullptr, false) : Json();
    if (!json.is_object()) {
        LogFallback(file, "the file", text ? "is not a JSON object" : "cannot be read");
        return data;
    }

    const auto undo = json.find("numMaxUndo");
    if (undo == json.end())
        LogFallback(file, "numMaxUndo", "is missing");
    else if (!platform::JsonReader::FitsInteger<std::int32_t>(*undo) || undo->get<std::int32_t>() < 0 ||
             undo->get<std::int32_t>() > kMaxUndoLimit)
        LogFallback(file, "numMaxUndo", platform::Cat("is not a whole number from 0 to ", kMaxUndoLimit));
    else
        data.numMaxUndo = undo->get<std::int32_t>();

    const auto duration = json.find("duraitonTimeOpenAndClosePopup");
    if (duration == json.end())
        LogFallback(file, "duraitonTimeOpenAndClosePopup", "is missing");
    else if (!duration->is_number() || !(duration->get<double>() > 0 && duration->get<double>() <= kMaxPopupSeconds))
        LogFallback(file, "duraitonTimeOpenAndClosePopup",
                    platform::Cat("is not a number of seconds above 0 and up to ", kMaxPopupSeconds));
    else
        data.duraitonTimeOpenAndClosePopup = duration->get<float>();
    return data;
}

std::filesystem::path _DataInitGame::AssetPath() {
    return std::filesystem::path(HUETUBES_ASSET_DIR) / "data" / "DataInitGame.json";
}
