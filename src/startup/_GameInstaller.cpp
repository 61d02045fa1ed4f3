/*
 * Wires the game together in one pass: frame pacing first, then the bindings, with the static
 * creation functions published between the camera bindings and the game data. Those functions look
 * up the installer by handle at each call and go through its container, so objects made during
 * play are injected like the rest. The designer fields and _dataPopupRate have to be set before
 * InstallBindings runs.
 */
#include "startup/_GameInstaller.h"

#include <stdexcept>

#include "board/_CreatorLevel.h"
#include "board/_Level.h"
#include "board/_UndoInGamePlay.h"
#include "data/_DataInGame.h"
#include "data/_LogicShowRate.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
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
    if (!mainCamera)
        throw std::runtime_error("the scene has no main camera: an active camera on an object tagged \"MainCamera\"");
    // Holds the game's audio sources and nothing else.
    platform::GameObject* audioSources = scene().CreateObject("AudioSources", &mainCamera->gameObject());
    // std::ref hands over the scene's own camera, and on the next line the audio object, as
    // references. A missing camera has already thrown above, so neither binding is made without
    // one.
    container().Bind<_MainCameraInGame>().WithArguments(std::ref(*mainCamera), _dataUnitResizeCam);
    container().Bind<_SoundInGame>().WithArguments(std::ref(*audioSources), _dataSoundInGame);
    container().Bind<_VibratorInGame>();
}

void _GameInstaller::SetAction() {
    // The functions outlive the scene: they hold the installer by handle, never by pointer.
    const platform::Handle<_GameInstaller> self(this);
    // Captures no installer, so unlike the three functions below it does not pass through
    // Installed and needs no living scene.
    actionLoadPrefabInResource = [](const std::string& path) {
        return platform::Resources::Default().LoadTemplate(path);
    };
    // The handle is checked at each call, not once here, because the scene may go between two
    // calls. The functions are static, so a later installation replaces them with ones that point
    // to its own installer.
    actionInstantiatePrefab = [self](const platform::Template& prefab) -> platform::GameObject* {
        _GameInstaller* installer = Installed(self);
        return installer ? installer->InstantiatePrefab(prefab, nullptr) : nullptr;
    };
    actionInstantiatePrefabInParent = [self](const platform::Template& prefab,
                                             platform::GameObject* parent) -> platform::GameObject* {
        _GameInstaller* installer = Installed(self);
        return installer ? installer->InstantiatePrefab(prefab, parent) : nullptr;
    };
    actionInjectWhenCreateLevel = [self](platform::GameObject& levelObject) -> _Level* {
        _GameInstaller* installer = Installed(self);
        return installer ? installer->InjectWhenCreateLevel(levelObject) : nullptr;
    };
}

// The reference points into this installer, so the installer must outlive the _DataInGame made
// from it.
void _GameInstaller::InitDataGame() { container().Bind<_DataInGame>().WithArguments(std::ref(_dataInitGame)).NonLazy(); }

void _GameInstaller::BindingCreateLevel() {
    container().Bind<_CreatorLevel>().WithArguments(std::ref(_fileLevel)).NonLazy();
    container().Bind<_UndoInGamePlay>();
    // Checked before the dereference on the next line; the exception leaves InstallBindings, so
    // the remaining bindings and the vibration set-up are skipped.
    if (!_dataPopupRate) throw std::runtime_error("the scene gives the installer no rating asset");
    container().Bind<_LogicShowRate>().WithArguments(std::ref(*_dataPopupRate));
    // Classes that ask for the interface receive _InternetInGame and need not know the concrete
    // type.
    container().Bind<_IInternetable>().To<_InternetInGame>();
}

_GameInstaller* _GameInstaller::Installed(const platform::Handle<_GameInstaller>& installer) {
    _GameInstaller* alive = installer.get();
    if (!alive) platform::Log::Error("object creation: the scene that installed the game is gone; nothing is made");
    return alive;
}

platform::GameObject* _GameInstaller::InstantiatePrefab(const platform::Template& prefab, platform::GameObject* parent) {
    return container().InstantiatePrefab(prefab, parent);
}

_Level* _GameInstaller::InjectWhenCreateLevel(platform::GameObject& levelObject) {
    return container().InstantiateComponent<_Level>(levelObject);
}
