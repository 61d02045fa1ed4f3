/*
 * Reads the ball weights from JSON and returns them with negative ones set to 0.
 */
#include "data/_DataConfigRandomBall.h"

#include <numeric>

#include "data/DesignerWeights.h"
#include "platform/engine/AssetRoot.h"
#include "platform/save/JsonAssetFile.h"

// Adds up the list as it stands at the call: weights 3, 0 and 7 give 10. A later change needs
// another call.
void _DataConfigRandomBall::UpdateValueSumRatio() { sumRatio = std::accumulate(ratioThemeBall.begin(), ratioThemeBall.end(), std::int32_t{0}); }

_DataConfigRandomBall _DataConfigRandomBall::Load(const std::filesystem::path& file) {
    _DataConfigRandomBall data;
    platform::JsonAssetFile::Read(file, data);
    DesignerWeights::KeepWeights(file, "ratioThemeBall", data.ratioThemeBall);
    return data;
}

std::filesystem::path _DataConfigRandomBall::AssetPath() {
    return platform::AssetRoot::DataFile("DataConfigRandomBall.json");
}
