/*
 * Checks which levels are refused by check, pack and accept, and what a refused or failed pack
 * leaves on disk. Two parameterised suites save a faulty design scene and look for the expected
 * wording: levels refused as unplayable or alike can still be packed by force, while breaches of
 * the design rules are refused even then. The last suite makes the write of the pack list fail and
 * looks at the files afterwards.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/core/Log.h"
#include "platform/save/AtomicFile.h"
#include "tools/level/LevelToolFixture.h"

namespace {
struct UnplayableCase {
    const char* name;
    // Level, then tube, then the colour of each ball; an empty inner list is an empty tube.
    std::vector<std::vector<std::vector<int>>> levels;
    const char* problem;
};

// In the first case each colour already fills a tube. In the second both tubes are full and there
// is no third, so no ball has anywhere to go. In the third, entry 1 repeats entry 0, and the
// problem is reported against the later of the two.
const UnplayableCase kUnplayable[] = {
    {"AlreadyWon", {{{0, 0, 0}, {1, 1, 1}, {}}}, "entry 0: already won"},
    {"NotWinnableWithoutTheExtraTube", {{{0, 1, 0}, {1, 0, 1}}}, "entry 0: cannot be won without the extra tube"},
    {"TwoAlike", {{{0, 1, 0}, {1, 0, 1}, {}}, {{0, 1, 0}, {1, 0, 1}, {}}}, "entry 1: the same level as"},
};

class LevelPackCheckTest : public LevelToolFixture, public ::testing::WithParamInterface<UnplayableCase> {
protected:
    void Design() {
        _DesignScene scene;
        for (std::size_t k = 0; k < GetParam().levels.size(); ++k)
            scene.converterLevels.push_back(Level("Level_" + std::to_string(k), GetParam().levels[k]));
        ASSERT_TRUE(scene.Save(folder.ScenePath()));
    }
};
}  // namespace

// What check refuses, pack refuses too and writes nothing; --force packs it all the same.
TEST_P(LevelPackCheckTest, PackRefusesWhatCheckRefusesUnlessForced) {
    Design();
    std::ostringstream checked;
    EXPECT_FALSE(tool.Check(checked));
    EXPECT_NE(checked.str().find(GetParam().problem), std::string::npos) << checked.str();

    // Kept whole, so that the comparison after the refusal catches any change to the list.
    const std::string listBefore = *platform::AtomicFile::ReadWhole(FileLevelPath());
    platform::Log::StartRecording();
    EXPECT_FALSE(tool.Pack("unplayable", false));
    EXPECT_TRUE(platform::Log::RecordedContains(GetParam().problem));
    // The refusal has to name the switch that overrides it.
    EXPECT_TRUE(platform::Log::RecordedContains("--force"));
    platform::Log::StopRecording();
    EXPECT_FALSE(std::filesystem::exists(PackPath("unplayable")));
    EXPECT_EQ(*platform::AtomicFile::ReadWhole(FileLevelPath()), listBefore);

    // Same scene and same name as the refused call; only the force argument differs.
    EXPECT_TRUE(tool.Pack("unplayable", true));
    EXPECT_TRUE(std::filesystem::exists(PackPath("unplayable")));
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelPackCheckTest, ::testing::ValuesIn(kUnplayable),
                         [](const ::testing::TestParamInfo<UnplayableCase>& info) { return std::string(info.param.name); });

namespace {
struct DesignCase {
    const char* name;
    int designCapacity;  // 0: a level made by hand, without one
    std::vector<std::vector<int>> colours;
    // The wording without the "entry 0 (Level_0): " prefix, which only check's output is expected
    // to carry here.
    const char* problem;
};

// The over-full tube is the only fault of its level: colours 0 and 1 have 4 balls each, as the
// capacity asks. In the third case colour 1 is short as well, yet only colour 0 is expected. With
// designCapacity 0 the message says "the capacity 3", the size of the full tubes, instead of "the
// design capacity".
const DesignCase kDesignCases[] = {
    {"OverFullTube", 4, {{0, 0, 0, 0, 1}, {1, 1, 1}, {}}, "tube_0 holds 5 balls, over the design capacity 4"},
    {"NoBall", 4, {{}, {}, {}}, "holds no ball"},
    {"ColourShortOfTheDesignCapacity", 4, {{0, 0, 0}, {1, 1, 1}, {}}, "colour 0 has 3 balls, not the design capacity 4"},
    {"ColourFillingTwoTubes", 0, {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {}}, "colour 0 has 6 balls, not the capacity 3"},
};

// Adds nothing to the fixture; a separate class is needed because the parameter type differs.
class LevelDesignRuleTest : public LevelToolFixture, public ::testing::WithParamInterface<DesignCase> {};
}  // namespace

// The designer's own rules answer in the designer's terms: the tube and the capacity set.
TEST_P(LevelDesignRuleTest, CheckPackAndAcceptNameTheDesignersFault) {
    _DesignScene scene;
    _DesignLevel level = Level("Level_0", GetParam().colours);
    level.numMaxBallInTube = GetParam().designCapacity;
    // Stored as a copy, so the renaming below leaves this entry as Level_0, the name check prints.
    // The second copy goes into scene.levels as the level being designed.
    scene.converterLevels.push_back(level);
    level.name = "Level_Testing";
    scene.levels.push_back(level);
    ASSERT_TRUE(scene.Save(folder.ScenePath()));

    std::ostringstream checked;
    EXPECT_FALSE(tool.Check(checked));
    // The whole output is compared, so one faulty level must give exactly one line.
    EXPECT_EQ(checked.str(), platform::Cat("entry 0 (Level_0): ", GetParam().problem, "\n"));
    platform::Log::StartRecording();
    // Forced, and still refused.
    EXPECT_FALSE(tool.Pack("bad", true));
    EXPECT_TRUE(platform::Log::RecordedContains(GetParam().problem));
    EXPECT_FALSE(tool.Accept(0, false));
    EXPECT_TRUE(platform::Log::RecordedContains(GetParam().problem));
    platform::Log::StopRecording();
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelDesignRuleTest, ::testing::ValuesIn(kDesignCases),
                         [](const ::testing::TestParamInfo<DesignCase>& info) { return std::string(info.param.name); });

namespace {
class LevelPackListWriteTest : public LevelToolFixture {
protected:
    // A pack list that cannot be written: a folder stands where it would go.
    std::filesystem::path BlockedList() const {
        const std::filesystem::path list = assets / "data" / "BlockedList.json";
        // Creates the list's own path as a folder with something in it, so no file can take its
        // place. Repeated calls are harmless, as existing folders are left alone.
        std::filesystem::create_directories(list / "taken");
        return list;
    }
    std::string Read(const std::filesystem::path& file) const { return *platform::AtomicFile::ReadWhole(file); }
};
}  // namespace

// When the pack list cannot be written the pack file is as it was: absent for a new pack, its
// old content for a replaced one; the same pack then goes through once the list can be written.
TEST_F(LevelPackListWriteTest, AFailedListWriteLeavesBothFilesAsTheyWere) {
    const std::filesystem::path pack = PackPath("two");
    // No pack file existed before, so the failure must leave none behind.
    EXPECT_FALSE(_ToolConvertLevelToJson::WritePackThenList(pack, "new pack", BlockedList(), "{}"));
    EXPECT_FALSE(std::filesystem::exists(pack));

    ASSERT_TRUE(platform::AtomicFile::Write(pack, "old pack", platform::AtomicFile::Backup::None));
    EXPECT_FALSE(_ToolConvertLevelToJson::WritePackThenList(pack, "new pack", BlockedList(), "{}"));
    EXPECT_EQ(Read(pack), "old pack");
    // The failed writes must not have replaced the folder either.
    EXPECT_TRUE(std::filesystem::is_directory(BlockedList()));

    _DesignScene scene;
    scene.converterLevels.push_back(Level("Level_0", {{0, 0, 1}, {1, 1, 0}, {}}));
    ASSERT_TRUE(scene.Save(folder.ScenePath()));
    // Clears the old pack so that the unforced Pack below creates it as new.
    std::filesystem::remove(pack);
    EXPECT_TRUE(tool.Pack("two", false));
    // This is the regular list, not the blocked one; its last entry is 1 because the scene holds
    // one level.
    EXPECT_EQ(_FileLevel::Load(FileLevelPath())->listLengthFileLevel.back(), 1);
}
