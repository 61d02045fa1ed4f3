/*
 * Checks which levels and pack names the tool refuses, and that a refusal leaves the files on disk
 * unchanged. A test saves a hand-made scene into the fixture's temporary folder, runs the tool on
 * it and reads the results back from disk. Pack takes its levels from converterLevels and Accept
 * from levels, so a test must fill the matching list and save it before calling the tool.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/save/AtomicFile.h"
#include "tools/level/LevelToolFixture.h"
#include "support/CaseName.h"

namespace {
// colours has one inner list per tube, and message is a fragment looked for in the recorded log,
// so a row can give just the telling part.
struct BadLevel {
    const char* what;
    std::vector<std::vector<int>> colours;
    const char* message;
};

class LevelPackRefusalTest : public LevelToolFixture, public ::testing::WithParamInterface<BadLevel> {
protected:
    // A good level first, so the bad one is named as entry 1.
    void Design(const std::vector<std::vector<int>>& badColours) {
        _DesignScene scene;
        scene.converterLevels.push_back(Level("Level_0", {{0, 0, 0}, {1, 1, 1}, {}}));
        scene.converterLevels.push_back(Level("Level_1", badColours));
        ASSERT_TRUE(scene.Save(folder.ScenePath()));
    }
    std::string FileLevelText() const { return *platform::AtomicFile::ReadWhole(FileLevelPath()); }
};

// Each row breaks one rule and keeps the others where it can. Three balls of 16 match a capacity
// of 3, so the colour number alone is wrong; in the "colour over" row the first two tubes hold
// four balls of colour 0 against a capacity of 3.
const BadLevel kBadLevels[] = {
    {"capacity 2", {{0, 0}, {1, 1}, {}}, "numMaxBallInTube 2 is not a capacity of 3 to 6"},
    {"capacity 7", {{0, 0, 0, 0, 0, 0, 0}, {}}, "is not a capacity of 3 to 6"},
    {"no ball", {{}, {}, {}}, "holds no ball"},
    {"a colour short", {{0, 0, 0}, {1, 1}, {}}, "colour 1 has 2 balls"},
    {"a colour over", {{0, 0, 0}, {0, 1, 1}, {1}}, "colour 0 has 4 balls"},
    {"not a colour", {{16, 16, 16}, {}}, "is not a colour"},
};
}  // namespace

// Nothing is written for a pack with one bad level: no pack file, the pack list as it was.
TEST_P(LevelPackRefusalTest, BadLevelIsNamedAndNothingIsWritten) {
    Design(GetParam().colours);
    const std::string listBefore = FileLevelText();
    // Recording starts after the scene is saved, so the messages found below come from Pack.
    platform::Log::StartRecording();
    EXPECT_FALSE(tool.Pack("bad", false));
    EXPECT_TRUE(platform::Log::RecordedContains(GetParam().message)) << GetParam().what;
    EXPECT_TRUE(platform::Log::RecordedContains("entry 1 (Level_1)")) << GetParam().what;
    platform::Log::StopRecording();
    EXPECT_FALSE(std::filesystem::exists(PackPath("bad")));
    EXPECT_EQ(FileLevelText(), listBefore);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelPackRefusalTest, ::testing::ValuesIn(kBadLevels),
                         [](const auto& info) { return CaseName(info.param.what); });

using LevelPackWriteTest = LevelToolFixture;

// Only names of letters, digits, _ and - make pack files; a pack made once is kept unless
// forced, and forcing replaces its list entry instead of adding another.
TEST_F(LevelPackWriteTest, PackNamesAndOverwritesAreGuarded) {
    _DesignScene scene;
    // Three balls of each colour at capacity 3 make a valid level, so the refusals below are due
    // to the name.
    scene.converterLevels.push_back(Level("Level_0", {{0, 0, 1}, {1, 1, 0}, {}}));
    ASSERT_TRUE(scene.Save(folder.ScenePath()));
    const std::string listBefore = *platform::AtomicFile::ReadWhole(FileLevelPath());
    for (const char* name : {"", "../escape", "a/b", "sp ace", "dot.name"}) {
        EXPECT_FALSE(tool.Pack(name, false)) << name;
        EXPECT_EQ(*platform::AtomicFile::ReadWhole(FileLevelPath()), listBefore) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(assets / "escape.bytes"));

    ASSERT_TRUE(tool.Pack("Pack_1-b", false));
    const std::string packOnce = *platform::AtomicFile::ReadWhole(PackPath("Pack_1-b"));
    const std::string listOnce = *platform::AtomicFile::ReadWhole(FileLevelPath());
    EXPECT_FALSE(tool.Pack("Pack_1-b", false));
    EXPECT_EQ(*platform::AtomicFile::ReadWhole(PackPath("Pack_1-b")), packOnce);
    EXPECT_EQ(*platform::AtomicFile::ReadWhole(FileLevelPath()), listOnce);

    ASSERT_TRUE(tool.Pack("Pack_1-b", true));
    const _FileLevel fileLevel = *_FileLevel::Load(FileLevelPath());
    // The pack name stands between "level" and ".bytes". A count of 2 would mean that forcing
    // added a second entry, 0 that it lost the first.
    EXPECT_EQ(std::count(fileLevel.pathFileLevel.begin(), fileLevel.pathFileLevel.end(), "FileMapUpdate/levelPack_1-b.bytes"), 1);
}

// Accepting checks the level the same way, and keeps an existing template unless forced.
TEST_F(LevelPackWriteTest, AcceptRefusesBadLevelsAndKeepsTemplates) {
    _DesignScene scene;
    scene.levels.push_back(Level("Level_Testing", {{0, 0, 0}, {1, 1}, {}}));
    ASSERT_TRUE(scene.Save(folder.ScenePath()));
    EXPECT_FALSE(tool.Accept(0, false));
    EXPECT_FALSE(std::filesystem::exists(folder.TemplatePath(_DesignFolder::kLevels, 0)));
    // A successful accept renames the level in the scene, so the old name shows that the refusal
    // came before that step.
    EXPECT_EQ(Scene().levels[0].name, "Level_Testing");

    scene.levels[0] = Level("Level_Testing", {{0, 0, 0}, {1, 1, 1}, {}});
    ASSERT_TRUE(scene.Save(folder.ScenePath()));
    // A negative number ends up as template 0, as the new name and the stored file show.
    ASSERT_TRUE(tool.Accept(-3, false));
    EXPECT_EQ(Scene().levels[0].name, "Level_0");
    const std::string stored = *platform::AtomicFile::ReadWhole(folder.TemplatePath(_DesignFolder::kLevels, 0));
    // The local scene still has the testing name, and its new colours would make an overwritten
    // template differ from the stored text.
    scene.levels[0] = Level("Level_Testing", {{2, 2, 2}, {3, 3, 3}, {}});
    ASSERT_TRUE(scene.Save(folder.ScenePath()));
    EXPECT_FALSE(tool.Accept(0, false));
    EXPECT_EQ(*platform::AtomicFile::ReadWhole(folder.TemplatePath(_DesignFolder::kLevels, 0)), stored);
    EXPECT_TRUE(tool.Accept(0, true));
}
