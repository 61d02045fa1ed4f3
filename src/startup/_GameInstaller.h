#pragma once
#include <functional>
#include <string>

#include "board/_FileLevel.h"
#include "data/_DataInitGame.h"
#include "data/_DataPopupRate.h"
#include "platform/di/SceneInstaller.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Template.h"
#include "presentation/_DataSoundInGame.h"
#include "presentation/_DataUnitResizeCam.h"

class _Level;

// The composition root: fixes the frame pacing, binds the game's services, publishes the four
// object-creation functions every later template is made through, and initialises the
// vibration bridge.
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

    // Set by the last installation; each makes or loads one object. While no installed scene is
    // running they make nothing (logged) and return nullptr.
    // A registered template by resource path; nullptr when none is registered there.
    static inline std::function<const platform::Template*(const std::string&)> actionLoadPrefabInResource;
    // A new root object from the template, every component of it injected before its creation step.
    static inline std::function<platform::GameObject*(const platform::Template&)> actionInstantiatePrefab;
    // The same, made a child of parent.
    static inline std::function<platform::GameObject*(const platform::Template&, platform::GameObject*)>
        actionInstantiatePrefabInParent;
    // A new level controller on the object, injected before its creation step.
    static inline std::function<_Level*(platform::GameObject&)> actionInjectWhenCreateLevel;

    void InstallBindings() override;

private:
    void BindingCam();
    void SetAction();
    void InitDataGame();
    void BindingCreateLevel();

    // The installer behind the published functions, or nullptr (logged) once its scene is gone.
    static _GameInstaller* Installed(const platform::Handle<_GameInstaller>& installer);
    platform::GameObject* InstantiatePrefab(const platform::Template& prefab, platform::GameObject* parent);
    _Level* InjectWhenCreateLevel(platform::GameObject& levelObject);
};
