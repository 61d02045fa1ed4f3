// A designer data file replaced by something that is not a readable JSON file: the game keeps
// its built-in values, names the file, and throws nothing.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <functional>

#include "board/templates/_DataTemplateBall.h"
#include "data/_DataInitGame.h"
#include "platform/core/Log.h"
#include "platform/save/TempFolder.h"

namespace {
struct Obstacle {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    const char* logged;
};
}  // namespace

TEST(DesignerDataFileObstacleTest, EachReaderKeepsItsDefaultsAndNamesTheFile) {
    const Obstacle obstacles[] = {
        {"folder", [](const std::filesystem::path& p) { std::filesystem::create_directories(p / "inside"); },
         "not a regular file"},
        {"pipe", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "not a regular file"},
        {"deep nesting",
         [](const std::filesystem::path& p) {
             TempFolder::WriteText(p, R"({"numMaxUndo":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}");
         },
         "nested deeper than the limit"},
    };
    TempFolder folder;
    for (const Obstacle& obstacle : obstacles) {
        SCOPED_TRACE(obstacle.name);
        const std::filesystem::path file = folder / "Asset.json";
        std::filesystem::remove_all(file);
        obstacle.make(file);
        platform::Log::StartRecording();
        // One reader of each kind: lenient (platform JsonAssetFile) and strict (board templates).
        EXPECT_EQ(_DataInitGame::Load(file).numMaxUndo, _DataInitGame{}.numMaxUndo);
        EXPECT_EQ(_DataTemplateBall::Load(file).spriteBall, _DataTemplateBall{}.spriteBall);
        int named = 0;
        for (const std::string& line : platform::Log::Recorded())
            named += line.find(file.string()) != std::string::npos && line.find(obstacle.logged) != std::string::npos;
        platform::Log::StopRecording();
        EXPECT_EQ(named, 2);
    }
}
