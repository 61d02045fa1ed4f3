#include "board/_BallSettingsParam.h"

#include "platform/save/DesignerFile.h"

namespace {
constexpr float kMaxSeconds = 5;
constexpr int kMaxOverShot = 10;
}  // namespace

_BallSettingsParam _BallSettingsParam::Load(const std::filesystem::path& file) {
    _BallSettingsParam param;
    const platform::DesignerFile data(file);
    data.Number("durationMoveUpBall", param.durationMoveUpBall, 0, kMaxSeconds);
    data.Number("durationMoveBallToTube", param.durationMoveBallToTube, 0, kMaxSeconds);
    data.Number("durationDropBall", param.durationDropBall, 0, kMaxSeconds);
    data.Integer("numOverShotBall", param.numOverShotBall, 0, kMaxOverShot);
    return param;
}

std::filesystem::path _BallSettingsParam::AssetPath() {
    return std::filesystem::path(HUETUBES_ASSET_DIR) / "data" / "BallSettingsParam.json";
}
