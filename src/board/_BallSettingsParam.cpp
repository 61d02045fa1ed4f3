/*
 * Loads the ball timings from a JSON file over the built-in defaults, then passes each value
 * through a range check.
 */
#include "board/_BallSettingsParam.h"

#include "board/_DesignerRange.h"
#include "platform/engine/AssetRoot.h"
#include "platform/save/JsonAssetFile.h"

namespace {
constexpr float kMaxSeconds = 5;
constexpr int kMaxOverShot = 10;
}  // namespace

_BallSettingsParam _BallSettingsParam::Load(const std::filesystem::path& file) {
    // An untouched copy of the defaults, which gives each check its fallback after param has been
    // overwritten. A durationDropBall of 7 lies above the limit of 5 seconds, so it goes back to
    // 0.4.
    const _BallSettingsParam builtIn;
    _BallSettingsParam param;
    platform::JsonAssetFile::Read(file, param);
    _DesignerRange::Check(file, "durationMoveUpBall", param.durationMoveUpBall, builtIn.durationMoveUpBall, 0.0f, kMaxSeconds);
    _DesignerRange::Check(file, "durationMoveBallToTube", param.durationMoveBallToTube, builtIn.durationMoveBallToTube,
                          0.0f, kMaxSeconds);
    _DesignerRange::Check(file, "durationDropBall", param.durationDropBall, builtIn.durationDropBall, 0.0f, kMaxSeconds);
    _DesignerRange::Check(file, "numOverShotBall", param.numOverShotBall, builtIn.numOverShotBall, 0, kMaxOverShot);
    return param;
}

std::filesystem::path _BallSettingsParam::AssetPath() {
    return platform::AssetRoot::DataFile("BallSettingsParam.json");
}
