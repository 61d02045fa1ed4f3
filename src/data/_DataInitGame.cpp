/*
 * Reads the designer's start-up constants over their defaults and range-checks both numbers
 * afterwards, while the store link stays empty until SetLinkRateGame builds it at run time.
 */
#include "data/_DataInitGame.h"

#include "platform/core/Log.h"
#include "platform/engine/AssetRoot.h"
#include "platform/save/JsonAssetFile.h"
#include "platform/sdk/Application.h"

namespace {
constexpr std::int32_t kMaxUndoLimit = 1000;
constexpr float kMaxPopupSeconds = 10;

template <class T>
void Fallback(const std::filesystem::path& file, const char* member, const char* expected, T& value, T fallback) {
    platform::Log::Error(platform::Cat("designer data ", file.string(), ": member ", member, " is not ", expected,
                                       "; its default is used"));
    value = fallback;
}
}  // namespace

void _DataInitGame::SetLinkRateGame() { linkRateGame = "market://details?id=" + platform::Application::identifier(); }

_DataInitGame _DataInitGame::Load(const std::filesystem::path& file) {
    _DataInitGame data;
    platform::JsonAssetFile::Read(file, data);
    // Both ends are allowed: 0 and 1000 are kept, while -1 and 1001 become 5.
    if (data.numMaxUndo < 0 || data.numMaxUndo > kMaxUndoLimit)
        Fallback(file, "numMaxUndo", "a count from 0 to 1000", data.numMaxUndo, kDefaultNumMaxUndo);
    // Written as a negated in-range test so that a NaN, which fails every comparison, also falls
    // back; 0 is refused and exactly 10 is kept.
    if (!(data.duraitonTimeOpenAndClosePopup > 0 && data.duraitonTimeOpenAndClosePopup <= kMaxPopupSeconds))
        Fallback(file, "duraitonTimeOpenAndClosePopup", "a number of seconds above 0 and up to 10",
                 data.duraitonTimeOpenAndClosePopup, kDefaultDurationPopup);
    return data;
}

std::filesystem::path _DataInitGame::AssetPath() {
    return platform::AssetRoot::DataFile("DataInitGame.json");
}
