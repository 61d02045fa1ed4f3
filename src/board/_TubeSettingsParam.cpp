/*
 * Loads the tube spacing by reading a JSON file over the built-in values, then hands each field to
 * a range check with its built-in value and limits.
 */
#include "board/_TubeSettingsParam.h"

#include "board/_DesignerRange.h"
#include "platform/engine/AssetRoot.h"
#include "platform/save/JsonAssetFile.h"

namespace {
constexpr float kMaxDistance = 10;
}

_TubeSettingsParam _TubeSettingsParam::Load(const std::filesystem::path& file) {
    // Stays unchanged by the read, so the checks can still refer to the built-in values.
    const _TubeSettingsParam builtIn;
    _TubeSettingsParam param;
    platform::JsonAssetFile::Read(file, param);
    _DesignerRange::Check(file, "distanceBallInTube", param.distanceBallInTube, builtIn.distanceBallInTube, 0.0f,
                          kMaxDistance);
    _DesignerRange::Check(file, "deltaRadiusBall", param.deltaRadiusBall, builtIn.deltaRadiusBall, 0.0f, kMaxDistance);
    _DesignerRange::Check(file, "distanceBetweenTwoBall", param.distanceBetweenTwoBall, builtIn.distanceBetweenTwoBall,
                          0.0f, kMaxDistance);
    // This limit alone allows negatives: -0.3 puts the effect 0.3 above the mouth.
    _DesignerRange::Check(file, "deltaEffectTubeComplete", param.deltaEffectTubeComplete,
                          builtIn.deltaEffectTubeComplete, -kMaxDistance, kMaxDistance);
    return param;
}

std::filesystem::path _TubeSettingsParam::AssetPath() {
    return platform::AssetRoot::DataFile("TubeSettingsParam.json");
}
