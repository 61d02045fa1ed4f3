/*
 * Reads the background weights from JSON into a default record, then clears negative ones before
 * the caller sees them.
 */
#include "data/_DataConfigRandomBackGround.h"

#include <numeric>

#include "data/DesignerWeights.h"
#include "platform/engine/AssetRoot.h"
#include "platform/save/JsonAssetFile.h"

// Load does not call this, and Fields leaves sumRatio out, so reading a file does not change the
// total.
void _DataConfigRandomBackGround::UpdateValueSumRatio() { sumRatio = std::accumulate(ratioThemeBackGround.begin(), ratioThemeBackGround.end(), std::int32_t{0}); }

_DataConfigRandomBackGround _DataConfigRandomBackGround::Load(const std::filesystem::path& file) {
    _DataConfigRandomBackGround data;
    platform::JsonAssetFile::Read(file, data);
    DesignerWeights::KeepWeights(file, "ratioThemeBackGround", data.ratioThemeBackGround);
    return data;
}

std::filesystem::path _DataConfigRandomBackGround::AssetPath() {
    return platform::AssetRoot::DataFile("DataConfigRandomBackGround.json");
}
