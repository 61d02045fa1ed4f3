#include <gtest/gtest.h>

#include "platform/engine/AssetRoot.h"
#include "platform/save/AtomicFile.h"
#include "platform/save/TempFolder.h"
#include "tools/level/_LevelToolCommandLine.h"

namespace {
// The level tool's command line over a design folder in a fresh folder and the assets in use.
class LevelToolCommandLineTest : public ::testing::Test {
protected:
    int Run(std::vector<std::string> args) {
        args.insert(args.begin(), "huetubes_leveltool");
        return _LevelToolCommandLine::Run(args);
    }
    std::string Assets() const { return platform::AssetRoot::Current().string(); }
    std::string Read(const std::filesystem::path& file) const { return platform::AtomicFile::ReadWhole(file).value_or(""); }

    TempFolder temp;
    std::filesystem::path design = temp.path() / "design";
};

struct FailingCommand {
    const char* name;
    std::vector<std::string> args;
};

const FailingCommand kEveryCommand[] = {
    {"Random", {"random"}},
    {"Accept", {"accept"}},
    {"Load", {"load", "0"}},
    {"Next", {"next"}},
    {"Reload", {"reload"}},
    {"ResetLayout", {"reset-layout"}},
    {"Collect", {"collect"}},
    {"Pack", {"pack", "never"}},
    {"Rebuild", {"rebuild"}},
    {"Dump", {"dump"}},
    {"Check", {"check"}},
    {"Render", {"render", "--png", "shown.png"}},
};

class LevelToolOnAFileTest : public LevelToolCommandLineTest, public ::testing::WithParamInterface<FailingCommand> {};
}  // namespace

// A design folder that is a file is an error for every command: exit status 1, the file as it
// was, and nothing drawn.
TEST_P(LevelToolOnAFileTest, ADesignFolderThatIsAFileFailsEveryCommand) {
    ASSERT_TRUE(platform::AtomicFile::Write(design, "not a folder", platform::AtomicFile::Backup::None));
    std::vector<std::string> args = GetParam().args;
    if (args[0] == "render") args.back() = (temp.path() / args.back()).string();
    args.insert(args.end(), {"--design", design.string(), "--assets", Assets()});
    EXPECT_EQ(Run(args), 1);
    EXPECT_EQ(Read(design), "not a folder");
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "shown.png"));
}

INSTANTIATE_TEST_SUITE_P(Commands, LevelToolOnAFileTest, ::testing::ValuesIn(kEveryCommand),
                         [](const ::testing::TestParamInfo<FailingCommand>& info) { return std::string(info.param.name); });

// The global options stand before or after the subcommand alike.
TEST_F(LevelToolCommandLineTest, GlobalOptionsStandBeforeOrAfterTheSubcommand) {
    EXPECT_EQ(Run({"--design", design.string(), "--assets", Assets(), "random", "--colors", "2"}), 0);
    const std::string first = Read(design / "scene.json");
    EXPECT_NE(first, "");
    EXPECT_EQ(Run({"random", "--colors", "3", "--assets", Assets(), "--design", design.string()}), 0);
    EXPECT_NE(Read(design / "scene.json"), first);
    EXPECT_NE(Run({"random", "--design", design.string(), "--unknown"}), 0);
}

// A reload that finds a tube over the balls per tube fails and leaves the scene file as it was.
TEST_F(LevelToolCommandLineTest, AReloadThatFindsAnOverFullTubeChangesNoFile) {
    ASSERT_EQ(Run({"random", "--colors", "2", "--empty", "1", "--balls", "4", "--design", design.string(),
                   "--assets", Assets()}),
              0);
    std::string text = Read(design / "scene.json");
    // The designer's balls per tube drop below what the tubes hold.
    const std::string setting = "\"numMaxBallInATube\": 4";
    ASSERT_NE(text.find(setting), std::string::npos);
    text.replace(text.find(setting), setting.size(), "\"numMaxBallInATube\": 3");
    ASSERT_TRUE(platform::AtomicFile::Write(design / "scene.json", text, platform::AtomicFile::Backup::None));
    EXPECT_EQ(Run({"reload", "--design", design.string(), "--assets", Assets()}), 1);
    EXPECT_EQ(Read(design / "scene.json"), text);
}
