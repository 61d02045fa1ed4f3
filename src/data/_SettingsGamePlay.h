#pragma once
#include "platform/engine/Component.h"

class _BallSettingsParam;
class _TubeSettingsParam;

// The game's tunable values (stand-in: the designer assets of ball motion and tube layout).
class _SettingsGamePlay : public platform::Component {
public:
    // The assets are set where the scene is built and must outlive the component; until then
    // their built-in values hold.
    void SetDesignerAssets(const _BallSettingsParam* settingsParamBall, const _TubeSettingsParam* settingsParamTube) {
        _settingsParamBall = settingsParamBall;
        _settingsParamTube = settingsParamTube;
    }

    const _BallSettingsParam& settingsParamBall() const;
    const _TubeSettingsParam& settingsParamTube() const;

private:
    const _BallSettingsParam* _settingsParamBall = nullptr;
    const _TubeSettingsParam* _settingsParamTube = nullptr;
};
