/*
 * Points the data folder and the default save file at a temporary folder for each test, and starts
 * the game's scene on request.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/save/DataFolder.h"
#include "platform/save/SaveFile.h"
#include "platform/save/TempFolder.h"
#include "platform/sdk/TestServices.h"
#include "startup/GameScene.h"

// The game's scene on the manual clock, with test doubles behind the phone services and a
// fresh data folder.
class GameSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        previousFolder_ = platform::DataFolder::Current();
        platform::DataFolder::Use(folder.path());
        platform::SaveFile::Default().Open(folder / platform::SaveFile::kFileName);
    }
    void TearDown() override {
        // The scene goes first, so anything it still writes lands in the temporary folder.
        game.reset();
        platform::DataFolder::Use(previousFolder_);
    }

    GameScene& StartGame() {
        game = std::make_unique<GameScene>(engine);
        game->Start();
        return *game;
    }

    TempFolder folder;
    // Declared before `services` and `game`, which use it and are therefore destroyed earlier.
    platform::Engine engine;
    platform::TestServices services{engine};
    std::unique_ptr<GameScene> game;

private:
    std::filesystem::path previousFolder_;
};
