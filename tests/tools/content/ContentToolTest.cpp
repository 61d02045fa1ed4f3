/*
 * Runs the generate, check and dump commands of the content tool against a temporary asset folder
 * and judges them by exit code, printed text and the files left on disk. Both tests generate packs
 * first and then check, damage or regenerate them, so the files in that folder are what links one
 * command to the next.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "board/_FileLevel.h"
#include "platform/core/Log.h"
#include "platform/save/TempFolder.h"
#include "tools/content/_ContentTool.h"

namespace {
class ContentToolTest : public ::testing::Test {
protected:
    // Empties the shared stream before the command, so assertions on the text see just the latest
    // run. The tool is built anew per call, so no tool object carries state from one command to
    // the next.
    int Run(const std::function<int(_ContentTool&)>& command) {
        output.str("");
        _ContentTool tool(output);
        return command(tool);
    }
    std::filesystem::path Levels() const { return assets / "Resources" / "Levels"; }

    TempFolder assets;
    std::ostringstream output;
};
}  // namespace

TEST_F(ContentToolTest, GeneratedPacksPassEveryCheck) {
    ASSERT_EQ(Run([&](_ContentTool& t) { return t.Generate(9, 2, assets.path()); }), 0) << output.str();
    const std::optional<_FileLevel> list = _FileLevel::Load(assets / "data/FileLevel.json");
    ASSERT_TRUE(list);
    EXPECT_EQ(*list, (_FileLevel{{"Levels/level0_99.bytes", "Levels/level100_199.bytes"}, {100, 100}}));
    EXPECT_TRUE(std::filesystem::exists(Levels() / "level100_199.proof"));

    EXPECT_EQ(Run([&](_ContentTool& t) { return t.CheckList(assets / "data/FileLevel.json", assets / "Resources"); }), 0)
        << output.str();
    EXPECT_NE(output.str().find("checked 200 levels in"), std::string::npos) << output.str();
    EXPECT_EQ(Run([&](_ContentTool& t) { return t.CheckPaths({Levels()}); }), 0) << output.str();
    EXPECT_EQ(Run([&](_ContentTool& t) { return t.Dump(Levels() / "level0_99.bytes", -1); }), 0);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(output.str().rfind("{\"data\":[{\"numMaxBallInTube\":4,", 0), 0u) << output.str().substr(0, 80);

    // The same seed writes the same bytes; a shorter run leaves no pack of the longer one behind.
    const std::string firstBytes = TempFolder::ReadText(Levels() / "level0_99.bytes");
    ASSERT_EQ(Run([&](_ContentTool& t) { return t.Generate(9, 1, assets.path()); }), 0);
    EXPECT_EQ(TempFolder::ReadText(Levels() / "level0_99.bytes"), firstBytes);
    EXPECT_FALSE(std::filesystem::exists(Levels() / "level100_199.bytes"));
    EXPECT_FALSE(std::filesystem::exists(Levels() / "level100_199.proof"));
}

TEST_F(ContentToolTest, CheckFailsOnADamagedPackOrProof) {
    ASSERT_EQ(Run([&](_ContentTool& t) { return t.Generate(9, 2, assets.path()); }), 0);
    // Leaves a single proof entry beside a pack of 100 levels, which must be reported as a count
    // mismatch.
    TempFolder::WriteText(Levels() / "level0_99.proof", "0-1\n");
    std::string pack = TempFolder::ReadText(Levels() / "level100_199.bytes");
    // Flips one bit in the middle and keeps the file size, so a length check alone would not
    // notice the damage.
    pack[pack.size() / 2] ^= 0x10;
    TempFolder::WriteText(Levels() / "level100_199.bytes", pack);

    platform::Log::StartRecording();
    EXPECT_EQ(Run([&](_ContentTool& t) { return t.CheckPaths({Levels()}); }), 1);
    platform::Log::StopRecording();
    EXPECT_NE(output.str().find("level0_99.bytes: the proof holds 1 entries, the pack 100"), std::string::npos)
        << output.str();
    EXPECT_NE(output.str().find("level100_199.bytes: cannot be read as a valid pack"), std::string::npos);
    // This folder exists and holds the pack list but no packs; finding nothing to check counts as
    // failure.
    EXPECT_EQ(Run([&](_ContentTool& t) { return t.CheckPaths({assets / "data"}); }), 1);
    EXPECT_NE(output.str().find("holds no pack"), std::string::npos);
}
