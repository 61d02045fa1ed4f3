/*
 * Checks the path rules for resources, file reading under a root folder, and the registry of
 * templates. Paths that could leave the root, and things that are not regular files, give nullopt
 * and a log entry instead of an exception. Templates live in memory under a path and need no file.
 */
#include "platform/engine/Resources.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/save/TempFolder.h"

using namespace platform;

TEST(ResourcesTest, RefusesPathsThatLeaveTheRoot) {
    struct Case {
        const char* path;
        bool safe;
    };
    const Case cases[] = {
        {"Levels/level0.bytes", true},
        {"a..b/..c/d..", true},
        {"./Levels/x", true},
        {"", false},
        {"/etc/passwd", false},
        {"..", false},
        {"../secret", false},
        {"Levels/../../secret", false},
        {"Levels/..", false},
        {"Levels\\..\\secret", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Resources::IsSafeRelativePath(c.path), c.safe) << c.path;
    // The explicit length of 3 keeps the zero byte in the view; a plain C string would end after
    // "a" and pass.
    EXPECT_FALSE(Resources::IsSafeRelativePath(std::string_view("a\0b", 3)));
}

TEST(ResourcesTest, ReadsFilesUnderTheRootAndLogsWhatItRefuses) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "Resources" / "Levels");
    // The length is given because the content starts with a zero byte. Such a file must come back
    // unchanged from both ReadBytes and ReadText.
    TempFolder::WriteText(folder / "Resources" / "Levels" / "pack.bytes", std::string("\x00\xFFpack", 6));
    // A real file just above the root, so the refusal below is due to the path and not to a file
    // that does not exist.
    TempFolder::WriteText(folder / "outside.txt", "secret");
    Resources resources(folder / "Resources");

    EXPECT_EQ(resources.ReadBytes("Levels/pack.bytes"), (std::vector<std::uint8_t>{0x00, 0xFF, 'p', 'a', 'c', 'k'}));
    EXPECT_EQ(resources.ReadText("Levels/pack.bytes"), std::string("\x00\xFFpack", 6));

    Log::StartRecording();
    EXPECT_EQ(resources.ReadText("../outside.txt"), std::nullopt);
    EXPECT_TRUE(Log::RecordedContains("unsafe path \"../outside.txt\""));
    EXPECT_EQ(resources.ReadBytes("Levels/missing.bytes"), std::nullopt);
    // A folder exists at this path but has no bytes to read, so it is refused like a missing file.
    EXPECT_EQ(resources.ReadBytes("Levels"), std::nullopt);
    // Opening a named pipe for reading normally blocks until a writer appears, so the file type
    // has to be checked before a read could hang.
    ASSERT_EQ(::mkfifo((folder / "Resources" / "Levels" / "pipe.bytes").c_str(), 0644), 0);
    EXPECT_EQ(resources.ReadBytes("Levels/pipe.bytes"), std::nullopt) << "a pipe is refused, not waited on";
    EXPECT_TRUE(Log::RecordedContains("missing.bytes"));
    EXPECT_TRUE(Log::RecordedContains("pipe.bytes cannot be read: it is not a regular file"));
    Log::StopRecording();
}

TEST(ResourcesTest, LoadsTheTemplateRegisteredUnderAPath) {
    Resources resources;
    EXPECT_EQ(resources.LoadTemplate("Tutorial/Level_Tutorial"), nullptr);
    resources.RegisterTemplate("Tutorial/Level_Tutorial",
                               [](Scene& scene, GameObject* parent) { return scene.CreateObject("first", parent); });
    // Registering the same path again replaces the earlier template, so Instantiate below creates
    // "second".
    resources.RegisterTemplate("Tutorial/Level_Tutorial",
                               [](Scene& scene, GameObject* parent) { return scene.CreateObject("second", parent); });

    const Template* tpl = resources.LoadTemplate("Tutorial/Level_Tutorial");
    ASSERT_NE(tpl, nullptr);
    EXPECT_EQ(tpl->path, "Tutorial/Level_Tutorial");
    Engine engine;
    EXPECT_EQ(engine.scene().Instantiate(*tpl)->name(), "second");
    // A path that was not registered gives null, even when another template shares its folder.
    EXPECT_EQ(resources.LoadTemplate("Tutorial/Level_0"), nullptr);
}
