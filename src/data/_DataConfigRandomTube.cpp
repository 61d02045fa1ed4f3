/*
 * Reads the tube weights from JSON, with negative ones set to 0.
 */
#include "data/_DataConfigRandomTube.h"

#include <numeric>

#include "data/DesignerWeights.h"
#include "platform/engine/AssetRoot.h"
#include "platform/save/JsonAssetFile.h"

// An empty list gives 0. Load does not call this, so a loaded record keeps the default total until
// someone does.
void _DataConfigRandomTube::UpdateValueSumRatio() { sumRatio = std::accumulate(ratioThemeTube.begin(), ratioThemeTube.end(), std::int32_t{0}); }

_DataConfigRandomTube _DataConfigRandomTube::Load(const std::filesystem::path& file) {
    _DataConfigRandomTube data;
    platform::JsonAssetFile::Read(file, data);
    DesignerWeights::KeepWeights(file, "ratioThemeTube", data.ratioThemeTube);
    return data;
}

std::filesystem::path _DataConfigRandomTube::AssetPath() {
    return platform::AssetRoot::DataFile("DataConfigRandomTube.json");
}
