#pragma once
#include "board/_FileLevel.h"
#include "data/_DataInitGame.h"
#include "data/_DataPopupRate.h"
#include "platform/di/SceneInstaller.h"
#include "presentation/_DataSoundInGame.h"
#include "presentation/_DataUnitResizeCam.h"

// The composition root: fixes the frame pacing, binds the game's services, publishes its
// container as the one every later template is made through (platform::ObjectCreation), and
// initialises the vibration bridge.
class _GameInstaller : public platform::SceneInstaller {
public:
    static constexpr int kTargetFrameRate = 60;

    // Designer data, set where the scene is built.
    _DataInitGame _dataInitGame;
    _DataSoundInGame _dataSoundInGame;
    // The scene's one rating asset, also held by the settings component, which writes the remote
    // threshold into it.
    _DataPopupRate* _dataPopupRate = nullptr;
    _DataUnitResizeCam _dataUnitResizeCam;
    _FileLevel _fileLevel;

    void InstallBindings() override;

private:
    void BindingCam();
    void SetAction();
    void InitDataGame();
    void BindingCreateLevel();
};
