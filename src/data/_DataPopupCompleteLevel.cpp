/*
 * Loads the level-complete popup's tuning: the file is read over the built-in defaults, then the
 * values pass through limit checks in a fixed order, so each check works on what the earlier ones
 * left.
 */
#include "data/_DataPopupCompleteLevel.h"
#include "platform/engine/AssetRoot.h"

#include "data/DesignerCounts.h"
#include "platform/engine/AssetRoot.h"
#include "platform/save/JsonAssetFile.h"
#include "platform/engine/AssetRoot.h"

_DataPopupCompleteLevel _DataPopupCompleteLevel::Load(const std::filesystem::path& file) {
    _DataPopupCompleteLevel data;
    platform::JsonAssetFile::Read(file, data);
    // The bar holds 0 to 100 percent: a larger step or cap has no use.
    DesignerCounts::KeepAtLeast(file, "minPlusProcessGift", data.minPlusProcessGift, 0, 0);
    DesignerCounts::KeepAtMost(file, "minPlusProcessGift", data.minPlusProcessGift, kDefaultNumMaxProcessing);
    DesignerCounts::KeepAtMost(file, "maxPlusProcessGift", data.maxPlusProcessGift, kDefaultNumMaxProcessing);
    // Comes after the single-value limits, so the two ends are compared as already limited and not
    // as the file gave them.
    DesignerCounts::KeepRange(file, "minPlusProcessGift", data.minPlusProcessGift, "maxPlusProcessGift",
                              data.maxPlusProcessGift, 0);
    DesignerCounts::KeepAtLeast(file, "numPlusCoinComplete", data.numPlusCoinComplete, 0, 0);
    DesignerCounts::KeepAtLeast(file, "numStepPlusCoin", data.numStepPlusCoin, 1, 1);
    // The fallback passed here is the full 100, not the lower limit 1, with which the bar would be
    // full at one percent.
    DesignerCounts::KeepAtLeast(file, "numMaxProcessing", data.numMaxProcessing, 1, kDefaultNumMaxProcessing);
    DesignerCounts::KeepAtMost(file, "numMaxProcessing", data.numMaxProcessing, kDefaultNumMaxProcessing);
    return data;
}

std::filesystem::path _DataPopupCompleteLevel::AssetPath() {
    return platform::AssetRoot::DataFile("DataPopupCompleteLevel.json");
}
