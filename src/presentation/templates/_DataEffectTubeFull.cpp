/*
 * Loads the sparkle burst's designer data, then puts back the default for each checked number that
 * is not above 0. The start speed is not checked, so zero or negative values stay.
 */
#include "presentation/templates/_DataEffectTubeFull.h"

#include "platform/core/Log.h"
#include "platform/save/JsonAssetFile.h"

namespace {

// Serves float and int members alike; NaN fails the comparison and is replaced too.
template <class T>
void KeepPositive(T& value, T fallback, const std::filesystem::path& file, const char* member) {
    if (value > 0) return;
    platform::Log::Error(platform::Cat("designer data ", file.string(), ": member ", member, " must be above 0; ",
                                       fallback, " is used"));
    value = fallback;
}

}  // namespace

_DataEffectTubeFull _DataEffectTubeFull::Load(const std::filesystem::path& file) {
    _DataEffectTubeFull data;
    platform::JsonAssetFile::Read(file, data);
    // A fresh object supplies the fallbacks, so they are written just once, in the struct.
    const _DataEffectTubeFull defaults;
    KeepPositive(data.duration, defaults.duration, file, "duration");
    KeepPositive(data.burstCount, defaults.burstCount, file, "burstCount");
    KeepPositive(data.startLifetime, defaults.startLifetime, file, "startLifetime");
    KeepPositive(data.startSize, defaults.startSize, file, "startSize");
    return data;
}

std::filesystem::path _DataEffectTubeFull::AssetPath() {
    return std::filesystem::path(HUETUBES_ASSET_DIR) / "data" / "EffectTubeFull.json";
}
