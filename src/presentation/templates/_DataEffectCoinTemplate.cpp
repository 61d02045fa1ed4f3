/*
 * Reads the coin's designer data and replaces an unusable size with the default before anyone
 * builds a coin from it.
 */
#include "presentation/templates/_DataEffectCoinTemplate.h"

#include "platform/core/Log.h"
#include "platform/engine/AssetRoot.h"
#include "platform/save/JsonAssetFile.h"

_DataEffectCoinTemplate _DataEffectCoinTemplate::Load(const std::filesystem::path& file) {
    _DataEffectCoinTemplate data;
    platform::JsonAssetFile::Read(file, data);
    // One bad side replaces both, so 100 x 0 becomes 72 x 72; the negation also catches NaN.
    if (!(data.size.x > 0 && data.size.y > 0)) {
        const _DataEffectCoinTemplate defaults;
        platform::Log::Error(platform::Cat("designer data ", file.string(), ": member size must be above 0; ",
                                           defaults.size.x, " x ", defaults.size.y, " is used"));
        data.size = defaults.size;
    }
    return data;
}

std::filesystem::path _DataEffectCoinTemplate::AssetPath() {
    return platform::AssetRoot::DataFile("EffectCoinTemplate.json");
}
