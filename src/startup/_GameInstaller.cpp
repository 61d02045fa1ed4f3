/*
 * Fills the container in a fixed order: camera and sound first, then the published container, the
 * save data and the level services. Data passed with std::ref stays in this installer's fields, so
 * the installer must outlive the services using it. A missing camera or rating asset throws and
 * ends the installation.
 */
#include "startup/_GameInstaller.h"

#include <stdexcept>

#include "board/_CreatorLevel.h"
#include "board/_UndoInGamePlay.h"
#include "data/_DataInGame.h"
#include "data/_LogicShowRate.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/di/ObjectCreation.h"
#include "platform/engine/2d/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/sdk/Services.h"
#include "presentation/_MainCameraInGame.h"
#include "presentation/_SoundInGame.h"
#include "presentation/_VibratorInGame.h"
#include "services/_InternetInGame.h"

void _GameInstaller::InstallBindings() {
    platform::Time& time = platform::Engine::Current().time();
    time.set_vSyncCount(0);
    time.set_targetFrameRate(kTargetFrameRate);
    BindingCam();
    SetAction();
    InitDataGame();
    BindingCreateLevel();
    platform::Services::vibration().Init();
}

void _GameInstaller::BindingCam() {
    platform::Camera* mainCamera = platform::Camera::main(scene());
    // Checked before the camera is dereferenced, and before this installer has bound anything.
    if (!mainCamera)
        throw std::runtime_error("the scene has no main camera: an active camera on an object tagged \"MainCamera\"");
    // Holds the game's audio sources and nothing else.
    platform::GameObject* audioSources = scene().CreateObject("AudioSources", &mainCamera->gameObject());
    container().Bind<_MainCameraInGame>().WithArguments(std::ref(*mainCamera), _dataUnitResizeCam);
    container().Bind<_SoundInGame>().WithArguments(std::ref(*audioSources), _dataSoundInGame);
    container().Bind<_VibratorInGame>();
}

void _GameInstaller::SetAction() { platform::ObjectCreation::Publish(container()); }

// Passed by reference, so the service works on the installer's own object, and NonLazy creates it
// without waiting for a request.
void _GameInstaller::InitDataGame() { container().Bind<_DataInGame>().WithArguments(std::ref(_dataInitGame)).NonLazy(); }

void _GameInstaller::BindingCreateLevel() {
    container().Bind<_CreatorLevel>().WithArguments(std::ref(_fileLevel)).NonLazy();
    container().Bind<_UndoInGamePlay>();
    // The pointer is dereferenced in the next binding, so a scene that never set it stops here
    // with a clear message.
    if (!_dataPopupRate) throw std::runtime_error("the scene gives the installer no rating asset");
    container().Bind<_LogicShowRate>().WithArguments(std::ref(*_dataPopupRate));
    container().Bind<_IInternetable>().To<_InternetInGame>();
}
