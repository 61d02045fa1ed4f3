#include "data/_SettingsGamePlay.h"

#include "board/_BallSettingsParam.h"
#include "board/_TubeSettingsParam.h"

const _BallSettingsParam& _SettingsGamePlay::settingsParamBall() const {
    static const _BallSettingsParam builtIn;
    return _settingsParamBall ? *_settingsParamBall : builtIn;
}

const _TubeSettingsParam& _SettingsGamePlay::settingsParamTube() const {
    static const _TubeSettingsParam builtIn;
    return _settingsParamTube ? *_settingsParamTube : builtIn;
}
