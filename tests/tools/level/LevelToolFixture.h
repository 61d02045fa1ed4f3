#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "board/_FileLevel.h"
#include "platform/core/Random.h"
#include "platform/save/TempFolder.h"
#include "tools/level/_LevelTool.h"

// A level tool over a fresh design folder and a fresh asset folder whose pack list is a copy of
// the shipped one (its packs stay where they are).
class LevelToolFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Random::InitState(17);
        std::filesystem::create_directories(assets / "data");
        std::filesystem::create_directories(assets / "Resources");
        std::filesystem::copy_file(_FileLevel::AssetPath(), FileLevelPath());
    }

    std::filesystem::path FileLevelPath() const { return assets / "data" / "FileLevel.json"; }
    std::filesystem::path PackPath(const std::string& name) const {
        return assets / "Resources" / _ToolConvertLevelToJson::PackResourcePath(name);
    }
    _DesignScene Scene() const { return *_DesignScene::Load(folder.ScenePath()); }

    // A level as the designer lays it out: tube i holds the colours colours[i], bottom first, in
    // the level's holder ParentListBall_tube_i.
    static _DesignLevel Level(const std::string& name, const std::vector<std::vector<int>>& colours) {
        _DesignLevel level{name, true, 0, {}};
        for (std::size_t i = 0; i < colours.size(); ++i) {
            _DesignTube tube;
            tube.name = "tube_" + std::to_string(i);
            tube.idTube = static_cast<int>(i);
            tube.position = {static_cast<float>(i) - 1.0f, 0.5f};
            tube.hasParentListBall = true;
            tube.parentListBall.name = "ParentListBall_tube_" + std::to_string(i);
            for (int c : colours[i]) tube.parentListBall.balls.push_back({"ball", static_cast<_IdOfBall>(c), 0, {}, true});
            level.tubes.push_back(tube);
        }
        return level;
    }

    TempFolder design;
    TempFolder assetFolder;
    std::filesystem::path assets = assetFolder.path();
    _DesignFolder folder{design.path()};
    _LevelTool tool{folder, _LevelTool::GamePaths(assets)};
};
