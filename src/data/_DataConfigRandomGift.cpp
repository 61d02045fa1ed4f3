/*
 * Reads the weights of the gift kinds and the range of their draw, and repairs negative values. A
 * range of 0 or more stands as the designer wrote it, even where it differs from the sum of the
 * weights.
 */
#include "data/_DataConfigRandomGift.h"

#include "data/DesignerWeights.h"
#include "platform/core/Log.h"
#include "platform/engine/AssetRoot.h"
#include "platform/save/JsonAssetFile.h"

void _DataConfigRandomGift::CheckSumRatioWhenSetValue() {
    sumRatio = ratioReceivedBall + ratioReceivedCoin + ratioReceivedTheme + ratioReceivedTube;
}

_DataConfigRandomGift _DataConfigRandomGift::Load(const std::filesystem::path& file) {
    _DataConfigRandomGift data;
    platform::JsonAssetFile::Read(file, data);
    // The weights are repaired before the range, since the range may be built from them: 10, -5,
    // 20 and 30 become 10, 0, 20 and 30, and a negative range then becomes 60.
    DesignerWeights::KeepWeight(file, "ratioReceivedBall", data.ratioReceivedBall);
    DesignerWeights::KeepWeight(file, "ratioReceivedTheme", data.ratioReceivedTheme);
    DesignerWeights::KeepWeight(file, "ratioReceivedTube", data.ratioReceivedTube);
    DesignerWeights::KeepWeight(file, "ratioReceivedCoin", data.ratioReceivedCoin);
    if (data.sumRatio < 0) {
        // A draw cannot range below 0; the weights' own total is the range they describe.
        platform::Log::Error(platform::Cat("designer data ", file.string(), ": member sumRatio is ", data.sumRatio,
                                           ", not a range of 0 or more; the sum of the weights is used"));
        data.CheckSumRatioWhenSetValue();
    }
    return data;
}

std::filesystem::path _DataConfigRandomGift::AssetPath() {
    return platform::AssetRoot::DataFile("DataConfigRandomGift.json");
}
