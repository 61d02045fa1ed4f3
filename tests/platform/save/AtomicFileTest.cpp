/*
 * Drives AtomicFile in a temporary folder: whatever interrupts a write or damages a file, Load
 * must give the last complete content or nothing, and never lose a damaged file. The tests write
 * with Write or with the single steps of WriteSteps, or plant files directly, then load through
 * the fixture and look at the backup, temporary and corrupt names on disk.
 */
#include "platform/save/AtomicFile.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/save/TempFolder.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Stands in for a real parser: rfind from position 0 can match only at the start, so
// "complete:old" passes and the cut-off "compl" fails.
bool AcceptComplete(const std::string& content) { return content.rfind("complete:", 0) == 0; }

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override { Log::StartRecording(); }
    void TearDown() override { Log::StopRecording(); }

    std::optional<std::string> Load() { return AtomicFile::Load(file, AcceptComplete); }

    // Must stay declared before file, which is built from it; members are initialised in the order
    // of declaration.
    TempFolder folder;
    fs::path file = folder / "save.json";
};

}  // namespace

// Runs only the first done steps of a write, as if the process died there, and then loads. The
// range includes 0, where nothing ran, and stepCount, where the write finished.
TEST_F(AtomicFileTest, AKillAtAnyStepLeavesTheOldOrTheNewFile) {
    const std::size_t stepCount = AtomicFile::WriteSteps(file, "complete:new", AtomicFile::Backup::Keep).size();
    for (std::size_t done = 0; done <= stepCount; ++done) {
        SCOPED_TRACE(done);
        // Each round starts from an empty place, so leftovers of the previous cut-off write cannot
        // help or hurt this one.
        fs::remove_all(folder.path());
        ASSERT_TRUE(AtomicFile::Write(file, "complete:old"));
        ASSERT_TRUE(AtomicFile::Write(file, "complete:old"));  // so that a backup exists too

        auto steps = AtomicFile::WriteSteps(file, "complete:new", AtomicFile::Backup::Keep);
        for (std::size_t i = 0; i < done; ++i) ASSERT_TRUE(steps[i].run()) << steps[i].name;

        bool replaced = false;
        // The step named "replace" is the turning point: up to it the old text must load, after it
        // the new one. The test relies on that name staying the same in WriteSteps.
        for (std::size_t i = 0; i < done; ++i) replaced |= std::string(steps[i].name) == "replace";

        EXPECT_EQ(Load(), replaced ? "complete:new" : "complete:old");
        // Checked after Load, which has to clear a leftover temporary file without treating it as
        // a damaged save.
        EXPECT_FALSE(fs::exists(AtomicFile::TempPath(file)));
        EXPECT_FALSE(fs::exists(AtomicFile::CorruptPath(file, 1)));
    }
}

TEST_F(AtomicFileTest, IgnoresATemporaryFileCutShortByAKill) {
    ASSERT_TRUE(AtomicFile::Write(file, "complete:old"));
    const fs::path unique = file.string() + ".tmp-a1B2c3";
    // Both the fixed temporary name and one with a unique ending hold half a write; Load has to
    // remove the two and leave the folder alone.
    for (const fs::path& temp : {AtomicFile::TempPath(file), unique}) TempFolder::WriteText(temp, "compl");
    fs::create_directories(file.string() + ".tmp-folder");  // not a name of ours

    EXPECT_EQ(Load(), "complete:old");
    EXPECT_FALSE(fs::exists(AtomicFile::TempPath(file)));
    EXPECT_FALSE(fs::exists(unique));
    EXPECT_TRUE(fs::is_directory(file.string() + ".tmp-folder"));
}

TEST_F(AtomicFileTest, KeepsThePreviousGoodFileAsBackup) {
    ASSERT_TRUE(AtomicFile::Write(file, "complete:first"));
    ASSERT_TRUE(AtomicFile::Write(file, "complete:second"));
    EXPECT_EQ(TempFolder::ReadText(file), "complete:second");
    EXPECT_EQ(TempFolder::ReadText(AtomicFile::BackupPath(file)), "complete:first");

    // Without a backup step the backup stays at "first" instead of moving on to "second".
    ASSERT_TRUE(AtomicFile::Write(file, "complete:third", AtomicFile::Backup::None));
    EXPECT_EQ(TempFolder::ReadText(AtomicFile::BackupPath(file)), "complete:first");
}

TEST_F(AtomicFileTest, MovesABrokenFileAsideAndFallsBackToTheBackup) {
    ASSERT_TRUE(AtomicFile::Write(file, "complete:first"));
    ASSERT_TRUE(AtomicFile::Write(file, "complete:second"));
    TempFolder::WriteText(file, "compl");  // damaged outside our writes

    EXPECT_EQ(Load(), "complete:first");
    EXPECT_EQ(TempFolder::ReadText(AtomicFile::CorruptPath(file, 1)), "compl");
    // The damaged file was moved, not copied, so the main name is free and the next write finds no
    // old file to turn into a backup.
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(Log::RecordedContains(AtomicFile::CorruptPath(file, 1).string()));

    // The next write must not turn the backup into anything but the last good file.
    ASSERT_TRUE(AtomicFile::Write(file, "complete:third"));
    EXPECT_EQ(Load(), "complete:third");
    EXPECT_EQ(TempFolder::ReadText(AtomicFile::BackupPath(file)), "complete:first");
}

TEST_F(AtomicFileTest, KeepsEveryBrokenFileWhenNothingCanBeLoaded) {
    TempFolder::WriteText(AtomicFile::CorruptPath(file, 1), "older damage");
    TempFolder::WriteText(file, "broken main");
    TempFolder::WriteText(AtomicFile::BackupPath(file), "broken backup");

    EXPECT_EQ(Load(), std::nullopt);
    EXPECT_EQ(TempFolder::ReadText(AtomicFile::CorruptPath(file, 1)), "older damage");
    // Number 1 was taken by older damage, so the main file goes to number 2. The backup is
    // numbered under its own name and starts at 1.
    EXPECT_EQ(TempFolder::ReadText(AtomicFile::CorruptPath(file, 2)), "broken main");
    EXPECT_EQ(TempFolder::ReadText(AtomicFile::CorruptPath(AtomicFile::BackupPath(file), 1)), "broken backup");
    EXPECT_EQ(Load(), std::nullopt);  // a missing file is not an error
}

TEST_F(AtomicFileTest, ReportsAWriteThatCannotHappen) {
    TempFolder::WriteText(folder / "plain", "a file where a folder should be");
    // The parent of the target is a regular file, so no folder can be made there and the write has
    // to return false and log it.
    EXPECT_FALSE(AtomicFile::Write(folder / "plain" / "save.json", "complete:x"));
    EXPECT_TRUE(Log::RecordedContains("plain"));
}
