#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "board/_CreateLevelFromJson.h"
#include "board/_CreatorLevel.h"
#include "board/_CreatorTube.h"
#include "board/_FileLevel.h"
#include "board/_Level.h"
#include "board/_PlayerState.h"
#include "board/_TubeFacade.h"
#include "board/templates/_BoardTemplates.h"
#include "data/_DataInGame.h"
#include "platform/backend/HeadlessHarness.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/save/DataFolder.h"
#include "platform/save/SaveFile.h"
#include "platform/save/TempFolder.h"
#include "platform/sdk/TestServices.h"
#include "startup/GameScene.h"
#include "startup/_Splash.h"

// The game's own scene on the manual clock, with test doubles behind the phone services and a
// fresh data folder. Its first frame has run, so the level the player resumes at (or
// startLevel, as the executable's --level sets it) is built, and the launch splash is taken
// away so that taps reach the board at once.
class BoardScene {
public:
    // With earlierSaveFile, a launch after an earlier one: the save file that launch left is
    // there before the game starts.
    explicit BoardScene(std::optional<int> startLevel = std::nullopt, std::filesystem::path earlierSaveFile = {})
        : earlierSaveFile_(std::move(earlierSaveFile)) {
        game.Start();
        if (startLevel) dataInGame().StartAtLevel(*startLevel);
        harness.StepFrame();
        if (auto* splash = scene().FindObjectOfType<_Splash>()) splash->gameObject().SetActive(false);
    }
    ~BoardScene() { platform::DataFolder::Use(previousFolder_); }

    platform::Container& container() { return game.container(); }
    _DataInGame& dataInGame() { return container().Resolve<_DataInGame>(); }
    _PlayerState& playerState() { return container().Resolve<_PlayerState>(); }
    _CreatorLevel& creatorLevel() { return container().Resolve<_CreatorLevel>(); }
    _CreateLevelFromJson& createLevelFromJson() { return container().Resolve<_CreateLevelFromJson>(); }
    platform::Scene& scene() { return engine.scene(); }
    static const platform::Template& Template(const char* path) {
        return *platform::Resources::Default().LoadTemplate(path);
    }

    // A level creator over other packs, served by the game's services.
    std::unique_ptr<_CreatorLevel> CreatorLevelFor(const _FileLevel& fileLevel, const platform::Resources& packs) {
        auto creator = std::make_unique<_CreatorLevel>(fileLevel, packs);
        container().Inject(*creator);
        return creator;
    }

    // The tubes of a level in layout order, once its controller has set it up.
    static std::vector<_TubeFacade*> Tubes(platform::GameObject& level) {
        return level.GetComponent<_Level>()->listTubeInLevel();
    }

    TempFolder dataFolder;

private:
    // The player data's save file follows the fresh data folder.
    std::filesystem::path OpenSaveFile() {
        const std::filesystem::path previous = platform::DataFolder::Current();
        if (!earlierSaveFile_.empty())
            std::filesystem::copy_file(earlierSaveFile_, dataFolder / platform::SaveFile::kFileName);
        platform::DataFolder::Use(dataFolder.path());
        platform::SaveFile::Default().Open(dataFolder / platform::SaveFile::kFileName);
        return previous;
    }
    std::filesystem::path earlierSaveFile_;
    std::filesystem::path previousFolder_ = OpenSaveFile();

public:
    platform::Engine engine;
    platform::TestServices services{engine};
    GameScene game{engine};
    platform::HeadlessHarness harness{engine};
};
