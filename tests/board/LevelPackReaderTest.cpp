#include <gtest/gtest.h>

#include "board/_LevelPackJson.h"
#include "board/_LevelPackReader.h"
#include "platform/core/Log.h"
#include "platform/save/TempFolder.h"
#include "tools/content/_LevelPackWriter.h"

namespace {
constexpr std::string_view kKey = "QwertyuiopAsdfgh";
constexpr platform::AesContainer::Iv kIv = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3};

// Two levels: the first with Ball16 at (-80, 150) beside an empty tube.
_ListDataLevel SamplePack() {
    _DataJsonLevel first;
    first.numMaxBallInTube = 4;
    first.dataTubeInLevels = {{{-80, 150}, {{_IdOfBall::Ball16, 0}, {_IdOfBall::Ball1, 1}}}, {{80, 150}, {}}};
    _DataJsonLevel second;
    second.numMaxBallInTube = 3;
    second.dataTubeInLevels = {{{0, 0}, {{_IdOfBall::Ball3, 0}}}};
    return {{first, second}};
}

std::vector<std::uint8_t> Container(const std::string& text, std::string_view key, std::string_view password) {
    return platform::AesContainer::Write(key, text, password, kIv);
}

// Reads bytes expecting a failure; returns the one log line it wrote.
std::string FailureLine(const std::vector<std::uint8_t>& bytes) {
    platform::Log::StartRecording();
    const auto read = _LevelPackReader::ReadBytes(bytes, "Levels/sample.bytes", kKey);
    const std::vector<std::string> lines = platform::Log::StopRecording();
    EXPECT_FALSE(read.has_value());
    EXPECT_EQ(lines.size(), 1u);
    return lines.empty() ? std::string() : lines[0];
}
}  // namespace

TEST(LevelPackReaderTest, PackRoundTripThroughFileAndResources) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "Levels");
    ASSERT_TRUE(_LevelPackWriter::WriteFile(folder / "Levels/sample.bytes", SamplePack(), kKey));

    const auto fromFile = _LevelPackReader::ReadFile(folder / "Levels/sample.bytes", kKey);
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(*fromFile, SamplePack());
    const _DataTubeInLevel& tube = fromFile->data[0].dataTubeInLevels[0];
    EXPECT_EQ(tube.posTube, platform::Vec2(-80, 150));
    EXPECT_EQ(tube.dataBallInLevels[0].idOfBall, _IdOfBall::Ball16);
    EXPECT_TRUE(fromFile->data[0].dataTubeInLevels[1].dataBallInLevels.empty());

    const platform::Resources resources(folder.path());
    EXPECT_EQ(_LevelPackReader::ReadResource("Levels/sample.bytes", resources, kKey), SamplePack());
    EXPECT_EQ(_LevelPackReader::ReadListed({{"Levels/sample.bytes"}, {2}}, 0, resources, kKey), SamplePack());
}

TEST(LevelPackReaderTest, ListedPackMustHoldTheListedCount) {
    TempFolder folder;
    ASSERT_TRUE(_LevelPackWriter::WriteFile(folder / "p.bytes", SamplePack(), kKey));
    const platform::Resources resources(folder.path());
    platform::Log::StartRecording();
    EXPECT_FALSE(_LevelPackReader::ReadListed({{"p.bytes"}, {3}}, 0, resources, kKey));
    EXPECT_FALSE(_LevelPackReader::ReadListed({{"p.bytes"}, {2}}, 1, resources, kKey));
    EXPECT_FALSE(_LevelPackReader::ReadResource("missing.bytes", resources, kKey));
    EXPECT_FALSE(_LevelPackReader::ReadResource("../p.bytes", resources, kKey));
    EXPECT_TRUE(platform::Log::RecordedContains("level pack p.bytes: holds 2 entries but the pack list says 3"));
    EXPECT_TRUE(platform::Log::RecordedContains("level pack 1 is not in the pack list"));
    EXPECT_TRUE(platform::Log::RecordedContains("level pack missing.bytes: cannot be read"));
    EXPECT_TRUE(platform::Log::RecordedContains("level pack ../p.bytes: cannot be read"));
    platform::Log::StopRecording();
}

TEST(LevelPackReaderTest, FailureTableNamesThePackAndNeverTheKey) {
    const std::string text = _LevelPackJson::Write(SamplePack());
    const std::vector<std::uint8_t> good = Container(text, kKey, kKey);
    auto changed = [&](const std::string& from, const std::string& to) {
        std::string bad = text;
        bad.replace(bad.find(from), from.size(), to);
        return Container(bad, kKey, kKey);
    };
    std::vector<std::uint8_t> flipped = good;
    flipped[flipped.size() - 1] ^= 0x20;
    std::vector<std::uint8_t> flippedMiddle = good;
    flippedMiddle[good.size() / 2] ^= 0x01;
    std::vector<std::uint8_t> flippedIv = good;  // the IV salts the key too
    flippedIv[0] ^= 0x01;

    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::string fragment;
    };
    const Case cases[] = {
        {"another key", Container(text, "AnotherKeyAbcdef", kKey), "(missing key)"},
        {"another password", Container(text, kKey, "AnotherKeyAbcdef"), "cannot be opened"},
        {"truncated to less than a block", {good.begin(), good.begin() + 20}, "(too short)"},
        {"truncated inside a block", {good.begin(), good.end() - 5}, "(bad length)"},
        {"a flipped byte", flipped, "cannot be opened"},
        {"a flipped IV byte", flippedIv, "cannot be opened"},
        {"a flipped byte in the middle", flippedMiddle, "level pack"},
        {"colour 16", changed("\"idOfBall\":15", "\"idOfBall\":16"),
         "data[0].dataTubeInLevels[0].dataBallInLevels[0].idOfBall 16 is not a colour (0 to 15)"},
        {"capacity 0", changed("\"numMaxBallInTube\":3", "\"numMaxBallInTube\":0"),
         "data[1].numMaxBallInTube 0 is not a capacity of 3 to 6"},
        {"over capacity", changed("{\"idOfBall\":2,\"indexInListBallInLevel\":0}",
                                  "{\"idOfBall\":2,\"indexInListBallInLevel\":0},{\"idOfBall\":2,\"indexInListBallInLevel\":1},"
                                  "{\"idOfBall\":2,\"indexInListBallInLevel\":2},{\"idOfBall\":2,\"indexInListBallInLevel\":3}"),
         "data[1].dataTubeInLevels[0] holds 4 balls, over the capacity 3"},
        {"not a pack", Container("{\"levels\":[]}", kKey, kKey), "missing member data"},
    };
    for (const Case& c : cases) {
        const std::string line = FailureLine(c.bytes);
        EXPECT_NE(line.find("level pack Levels/sample.bytes: "), std::string::npos) << c.what << ": " << line;
        EXPECT_NE(line.find(c.fragment), std::string::npos) << c.what << ": " << line;
        EXPECT_EQ(line.find(kKey), std::string::npos) << c.what << ": the key is logged";
    }
}
