/*
 * Loads the two thresholds of the rating offer over their defaults and puts the default back for a
 * negative one, so the file can supply only counts of 0 or more.
 */
#include "data/_DataPopupRate.h"

#include "platform/core/Log.h"
#include "platform/engine/AssetRoot.h"
#include "platform/save/JsonAssetFile.h"

namespace {
// Level numbers and counts of checks: a negative one means nothing.
void KeepCount(const std::filesystem::path& file, const char* member, std::int32_t& value, std::int32_t fallback) {
    // 0 is kept: as a start level it means the first level, and as a distance it means that no
    // check is passed over between offers.
    if (value >= 0) return;
    platform::Log::Error(platform::Cat("designer data ", file.string(), ": member ", member,
                                       " is not a count of 0 or more; its default is used"));
    value = fallback;
}
}  // namespace

_DataPopupRate _DataPopupRate::Load(const std::filesystem::path& file) {
    _DataPopupRate data;
    platform::JsonAssetFile::Read(file, data);
    KeepCount(file, "numLevelStartShowRate", data.numLevelStartShowRate, kDefaultNumLevelStartShowRate);
    KeepCount(file, "distanceLevelShowRate", data.distanceLevelShowRate, kDefaultDistanceLevelShowRate);
    return data;
}

std::filesystem::path _DataPopupRate::AssetPath() {
    return platform::AssetRoot::DataFile("DataPopupRate.json");
}
