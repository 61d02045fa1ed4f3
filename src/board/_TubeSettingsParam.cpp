#include "board/_TubeSettingsParam.h"

#include "platform/save/DesignerFile.h"

namespace {
constexpr float kMaxDistance = 10;
}

_TubeSettingsParam _TubeSettingsParam::Load(const std::filesystem::path& file) {
    _TubeSettingsParam param;
    const platform::DesignerFile data(file);
    data.Number("distanceBallInTube", param.distanceBallInTube, 0, kMaxDistance);
    data.Number("deltaRadiusBall", param.deltaRadiusBall, 0, kMaxDistance);
    data.Number("distanceBetweenTwoBall", param.distanceBetweenTwoBall, 0, kMaxDistance);
    data.Number("deltaEffectTubeComplete", param.deltaEffectTubeComplete, -kMaxDistance, kMaxDistance);
    return param;
}

std::filesystem::path _TubeSettingsParam::AssetPath() {
    return std::filesystem::path(HUETUBES_ASSET_DIR) / "data" / "TubeSettingsParam.json";
}
