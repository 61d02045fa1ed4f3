#include <gtest/gtest.h>

#include <sstream>

#include "board/_CreatorTube.h"
#include "board/_LevelPackJson.h"
#include "platform/core/Log.h"
#include "platform/save/AtomicFile.h"
#include "tools/level/LevelToolFixture.h"

namespace {
using LevelToolTubeLimitTest = LevelToolFixture;

// Seven colours of `capacity` balls, one colour a tube, then `empty` empty tubes.
std::vector<std::vector<int>> FullTubes(int capacity, int empty) {
    std::vector<std::vector<int>> colours;
    for (int c = 0; c < 7; ++c) colours.push_back(std::vector<int>(capacity, c));
    colours.resize(colours.size() + empty);
    // Swap two balls so that the level is not already won.
    std::swap(colours[0][0], colours[1][0]);
    return colours;
}
}  // namespace

// A level of 13 short tubes: the designer stands them where the game's layout does, and the
// level goes through check and pack.
TEST_F(LevelToolTubeLimitTest, ThirteenShortTubesStandWhereTheGameLaysThemOut) {
    ASSERT_TRUE(tool.Random({7, 6, 4}));
    const _DesignLevel level = Scene().levels.back();
    ASSERT_EQ(level.tubes.size(), 13u);
    const auto layout = _CreatorTube::GetListPosTube(4, 13);
    for (std::size_t t = 0; t < level.tubes.size(); ++t) {
        ASSERT_TRUE(layout[t]);
        EXPECT_NEAR(level.tubes[t].position.x, layout[t]->x, 1e-4f) << "tube " << t;
        EXPECT_NEAR(level.tubes[t].position.y, layout[t]->y, 1e-4f) << "tube " << t;
    }
}

// Tall tubes stand in two rows at most: a level of 13 tubes of six balls is refused by check,
// by pack and by the game's pack reader, each naming the level and the count.
TEST_F(LevelToolTubeLimitTest, MoreTubesThanTheLayoutPlacesAreRefusedEverywhere) {
    _DesignScene scene;
    scene.converterLevels.push_back(Level("Level_0", FullTubes(6, 6)));
    ASSERT_TRUE(scene.Save(folder.ScenePath()));
    const std::string count = "13 tubes";

    std::ostringstream checked;
    EXPECT_FALSE(tool.Check(checked));
    EXPECT_NE(checked.str().find("entry 0 (Level_0)"), std::string::npos) << checked.str();
    EXPECT_NE(checked.str().find(count), std::string::npos) << checked.str();

    const std::string listBefore = *platform::AtomicFile::ReadWhole(FileLevelPath());
    platform::Log::StartRecording();
    EXPECT_FALSE(tool.Pack("tall", true));
    EXPECT_TRUE(platform::Log::RecordedContains("entry 0 (Level_0)"));
    EXPECT_TRUE(platform::Log::RecordedContains(count));
    platform::Log::StopRecording();
    EXPECT_FALSE(std::filesystem::exists(PackPath("tall")));
    EXPECT_EQ(*platform::AtomicFile::ReadWhole(FileLevelPath()), listBefore);

    _ToolConvertLevelToJson converter(scene);
    converter.SetListLevel();
    std::string error;
    EXPECT_FALSE(_LevelPackJson::Parse(_LevelPackJson::Write(converter.ConvertListLevel()), error));
    EXPECT_NE(error.find("data[0]"), std::string::npos) << error;
    EXPECT_NE(error.find(count), std::string::npos) << error;

    // One tube fewer is what the layout places, with room for the extra tube.
    scene.converterLevels[0] = Level("Level_0", FullTubes(6, _CreatorTube::MaxTubeInLevel(6) - 7));
    ASSERT_TRUE(scene.Save(folder.ScenePath()));
    std::ostringstream fits;
    EXPECT_TRUE(tool.Check(fits)) << fits.str();
}

// The layout's limit: the extra tube still finds a place in a row, and tall tubes keep to two rows.
TEST(TubeLayoutLimitTest, TheExtraTubeStillStandsInARowAtTheLimit) {
    for (int capacity = 3; capacity <= 6; ++capacity) {
        SCOPED_TRACE(capacity);
        const int withExtra = _CreatorTube::MaxTubeInLevel(capacity) + 1;
        platform::Log::StartRecording();
        const auto positions = _CreatorTube::GetListPosTube(capacity, withExtra);
        EXPECT_FALSE(platform::Log::RecordedContains("Can't create row"));
        platform::Log::StopRecording();
        for (const auto& position : positions) EXPECT_TRUE(position);
        if (capacity >= 5) {
            EXPECT_LE(withExtra, 12) << "tall tubes in three rows overlap";
        }
    }
}

namespace {
struct RandomCase {
    const char* what;
    _LevelTool::RandomSettings settings;
    bool made;
};

const RandomCase kRandomCases[] = {
    {"every colour, short tubes up to the limit", {7, 16, 4}, true},
    {"one empty tube past the short limit", {7, 17, 4}, false},
    {"every colour, tall tubes up to the limit", {7, 4, 6}, true},
    {"one empty tube past the tall limit", {7, 5, 6}, false},
    {"a huge number of empty tubes", {7, 100000000, 4}, false},
    {"negative empty tubes", {4, -1, 4}, false},
    {"more colours than there are", {100000000, 2, 4}, false},
    {"no colour", {0, 2, 4}, false},
    {"a huge capacity", {4, 2, 100000000}, false},
    {"a capacity of 2", {4, 2, 2}, false},
    {"a single tube", {1, 0, 4}, false},
    {"one colour beside an empty tube", {1, 1, 4}, true},
};

class LevelToolRandomRangeTest : public LevelToolFixture, public ::testing::WithParamInterface<RandomCase> {};
}  // namespace

// Settings the layout cannot place, or colours the game has not, are refused with a short
// error and the scene file is left as it was.
TEST_P(LevelToolRandomRangeTest, SettingsOutsideTheirRangesAreRefused) {
    ASSERT_TRUE(tool.Random({3, 1, 4}));
    const std::string before = *platform::AtomicFile::ReadWhole(folder.ScenePath());
    platform::Log::StartRecording();
    EXPECT_EQ(tool.Random(GetParam().settings), GetParam().made);
    if (!GetParam().made) {
        EXPECT_TRUE(platform::Log::RecordedContains("random: ")) << GetParam().what;
        EXPECT_EQ(*platform::AtomicFile::ReadWhole(folder.ScenePath()), before);
    }
    platform::Log::StopRecording();
}

INSTANTIATE_TEST_SUITE_P(Settings, LevelToolRandomRangeTest, ::testing::ValuesIn(kRandomCases),
                         [](const ::testing::TestParamInfo<RandomCase>& info) {
                             std::string name = info.param.what;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });
