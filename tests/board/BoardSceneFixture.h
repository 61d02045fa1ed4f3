#pragma once
#include <memory>
#include <vector>

#include "board/_CreateLevelFromJson.h"
#include "board/_CreatorLevel.h"
#include "board/_CreatorTube.h"
#include "board/_FileLevel.h"
#include "board/_Level.h"
#include "board/_MyObjectPool.h"
#include "board/_PlayerState.h"
#include "board/_TubeFacade.h"
#include "board/templates/_BoardTemplates.h"
#include "data/_DataInGame.h"
#include "platform/backend/HeadlessHarness.h"
#include "platform/di/Installer.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/2d/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/save/DataFolder.h"
#include "platform/save/SaveFile.h"
#include "platform/save/TempFolder.h"
#include "startup/_DataPrefabCreateLevel.h"
#include "startup/_GameInstaller.h"

// A board scene on the manual clock: a camera, the object pool and the selection state in the
// scene; player data (in a fresh data folder), level choice, level building and the layout bound in the container, the
// object-creation functions set, and the board's templates registered in their own resources.
// Packs are read from packResources with the list fileLevel.
class BoardScene {
public:
    explicit BoardScene(_FileLevel fileLevel = *_FileLevel::Load(_FileLevel::AssetPath()),
                        const platform::Resources& packResources = platform::Resources::Default())
        : installer_(std::make_unique<Installer>(*this, std::move(fileLevel), packResources)) {
        _BoardTemplates::Register(templates);
        prefabInstaller_._prefab = {templates.LoadTemplate(_BoardTemplates::kPathBall),
                                    templates.LoadTemplate(_BoardTemplates::kPathTube)};
        SetObjectCreation();
        context.AddInstaller(*installer_);
        context.AddInstaller(prefabInstaller_);
        context.Run([this](platform::SceneContext& c) {
            platform::GameObject* camera = engine.scene().CreateObject("Main Camera");
            camera->set_tag(platform::Camera::kMainCameraTag);
            camera->transform().set_localPosition({0, 0, -10});
            camera->AddComponent<platform::Camera>()->set_orthographicSize(6);
            platform::GameObject* board = engine.scene().CreateObject("Board");
            pool = board->AddComponent<_MyObjectPool>();
            playerState = board->AddComponent<_PlayerState>();
            c.BindSceneComponent(*playerState);
        });
        context.container().Inject(*installer_->creatorLevel);
    }
    ~BoardScene() {
        platform::DataFolder::Use(previousFolder_);
        _GameInstaller::actionLoadPrefabInResource = nullptr;
        _GameInstaller::actionInstantiatePrefab = nullptr;
        _GameInstaller::actionInstantiatePrefabInParent = nullptr;
        _GameInstaller::actionInjectWhenCreateLevel = nullptr;
    }

    _CreatorLevel& creatorLevel() { return *installer_->creatorLevel; }
    _CreateLevelFromJson& createLevelFromJson() { return context.container().Resolve<_CreateLevelFromJson>(); }
    // The level controller of a level object and its tubes in layout order, once set up.
    static std::vector<_TubeFacade*> Tubes(platform::GameObject& level) {
        return level.GetComponent<_Level>()->listTubeInLevel();
    }

    TempFolder dataFolder;

private:
    // The player data's save file follows the fresh data folder.
    std::filesystem::path OpenSaveFile() {
        const std::filesystem::path previous = platform::DataFolder::Current();
        platform::DataFolder::Use(dataFolder.path());
        platform::SaveFile::Default().Open(dataFolder / platform::SaveFile::kFileName);
        return previous;
    }
    std::filesystem::path previousFolder_ = OpenSaveFile();

public:
    platform::Engine engine;
    platform::Resources templates{"/nonexistent"};
    _DataInGame dataInGame{_DataInitGame{}};

private:
    class Installer;
    std::unique_ptr<Installer> installer_;
    _DataPrefabCreateLevel prefabInstaller_;

public:
    platform::SceneContext context{engine.scene()};
    platform::HeadlessHarness harness{engine};
    _MyObjectPool* pool = nullptr;
    _PlayerState* playerState = nullptr;

private:
    class Installer final : public platform::Installer {
    public:
        Installer(BoardScene& scene, _FileLevel fileLevel, const platform::Resources& packs)
            : scene_(scene), fileLevel_(std::move(fileLevel)), packs_(packs) {}
        void InstallBindings() override {
            container().Bind<_DataInGame>().FromInstance(scene_.dataInGame);
            container().Bind<_CreatorTube>().WithArguments(scene_.templates.LoadTemplate(_BoardTemplates::kPathTube));
            container().Bind<_CreateLevelFromJson>();
            creatorLevel = std::make_unique<_CreatorLevel>(fileLevel_, packs_);
            container().Bind<_CreatorLevel>().FromInstance(*creatorLevel);
        }
        std::unique_ptr<_CreatorLevel> creatorLevel;

    private:
        BoardScene& scene_;
        _FileLevel fileLevel_;
        const platform::Resources& packs_;
    };

    void SetObjectCreation() {
        platform::Container& container = context.container();
        _GameInstaller::actionLoadPrefabInResource = [this](const std::string& path) { return templates.LoadTemplate(path); };
        _GameInstaller::actionInstantiatePrefab = [&container](const platform::Template& t) {
            return container.InstantiatePrefab(t);
        };
        _GameInstaller::actionInstantiatePrefabInParent = [&container](const platform::Template& t,
                                                                       platform::GameObject* parent) {
            return container.InstantiatePrefab(t, parent);
        };
        _GameInstaller::actionInjectWhenCreateLevel = [&container](platform::GameObject& level) {
            return container.InstantiateComponent<_Level>(level);
        };
    }

};
