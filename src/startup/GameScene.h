#pragma once
#include <filesystem>

#include "board/_BallSettingsParam.h"
#include "board/_DataPrefabCreateLevel.h"
#include "board/_TubeSettingsParam.h"
#include "data/_DataPopupRate.h"
#include "platform/di/SceneContext.h"
#include "services/_ScriptableAdsID.h"

namespace platform {
class Engine;
}
class _GameInstaller;
class _ThemeInGame;

// The game's one scene and its injection context, all in one place: the designer data read from
// assets/data/, the scene objects, the scene components others receive, and the installers in
// the order they run. The phone-service ports must be installed before Start.
class GameScene {
public:
    static constexpr const char* kMainCameraName = "Main Camera";
    static constexpr const char* kCanvasName = "Canvas";
    static constexpr const char* kInstallersName = "SceneContext";
    static constexpr const char* kBackGroundName = "BackGround";

    explicit GameScene(platform::Engine& engine);
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    // Builds the scene, runs the installers, makes the services bound to exist from the start and
    // injects the scene; the components start on the next frame. A binding that cannot be
    // resolved throws, and the scene then never runs.
    void Start();

    platform::Container& container() { return context_.container(); }
    platform::Scene& scene() { return context_.scene(); }

    static std::filesystem::path DesignerDataPath(const char* fileName);

private:
    void BuildScene(platform::SceneContext& context);
    void BuildCameraAndCanvas(platform::Scene& scene);
    void AddSceneComponents(platform::SceneContext& context);
    _ThemeInGame* AddThemeInGame(platform::Scene& scene);
    void AddInstallers(platform::SceneContext& context);

    // Designer assets shared by reference, and asset installers, live as long as the context.
    _DataPopupRate dataPopupRate_;
    _BallSettingsParam settingsParamBall_;
    _TubeSettingsParam settingsParamTube_;
    _DataPrefabCreateLevel dataPrefabCreateLevel_;
    _ScriptableAdsID scriptableAdsID_;
    platform::SceneContext context_;
};
