/*
 * Loads the coin gift's numbers over their in-class defaults, then corrects them in a fixed order,
 * since the range check relies on the minimum being settled first.
 */
#include "data/_DataConfigRandomGiftCoinReceived.h"
#include "platform/engine/AssetRoot.h"

#include "data/DesignerCounts.h"
#include "platform/engine/AssetRoot.h"
#include "platform/save/JsonAssetFile.h"
#include "platform/engine/AssetRoot.h"

_DataConfigRandomGiftCoinReceived _DataConfigRandomGiftCoinReceived::Load(const std::filesystem::path& file) {
    _DataConfigRandomGiftCoinReceived data;
    platform::JsonAssetFile::Read(file, data);
    DesignerCounts::KeepAtLeast(file, "minNumCoinReceived", data.minNumCoinReceived, 0, 0);
    // Stopping the minimum at 2147483646 leaves room for a maximum one above it, so minimum + 1
    // still fits 32 bits. This has to come before the range check.
    DesignerCounts::KeepAtMost(file, "minNumCoinReceived", data.minNumCoinReceived, INT32_MAX - 1);
    // The maximum is exclusive: it must lie above the minimum for the draw to have a value.
    DesignerCounts::KeepRange(file, "minNumCoinReceived", data.minNumCoinReceived, "maxNumCooinReceived",
                              data.maxNumCooinReceived, 1);
    DesignerCounts::KeepAtLeast(file, "numStepPlusCoin", data.numStepPlusCoin, 1, 1);
    return data;
}

std::filesystem::path _DataConfigRandomGiftCoinReceived::AssetPath() {
    return platform::AssetRoot::DataFile("DataConfigRandomGiftCoinReceived.json");
}
