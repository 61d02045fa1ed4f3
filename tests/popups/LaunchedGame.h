#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/backend/HeadlessHarness.h"
#include "platform/engine/Engine.h"
#include "platform/save/DataFolder.h"
#include "platform/save/SaveFile.h"
#include "platform/save/TempFolder.h"
#include "platform/sdk/TestServices.h"
#include "startup/GameScene.h"
#include "startup/_Splash.h"

// The game launched with a gift in its intent, on the manual clock with a fresh data folder, and
// stepped past the gift's opening, box, grant and buttons.
struct LaunchedGame {
    explicit LaunchedGame(const std::string& intent) {
        platform::DataFolder::Use(folder.path());
        platform::SaveFile::Default().Open(folder / platform::SaveFile::kFileName);
        services.activity.intentExtras["test"] = intent;
        game = std::make_unique<GameScene>(engine);
        game->Start();
        game->scene().FindObjectOfType<_Splash>()->_numMaxTimeWaitSplash = 0;
        harness.StepFrames(2);
        harness.StepSeconds(3.2);
    }
    ~LaunchedGame() {
        game.reset();
        platform::DataFolder::Use(previousFolder);
    }

    std::filesystem::path previousFolder = platform::DataFolder::Current();
    TempFolder folder;
    platform::Engine engine;
    platform::TestServices services{engine};
    platform::HeadlessHarness harness{engine};
    std::unique_ptr<GameScene> game;
};

