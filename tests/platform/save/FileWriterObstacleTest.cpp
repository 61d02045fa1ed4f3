// Something other than a regular file where the game writes a file of its own (the log, the
// analytics events, a screenshot): the game neither blocks nor writes through it, says so in one
// line, and goes on.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/backend/PngCodec.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/save/TempFolder.h"
#include "platform/sdk/LocalAnalytics.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// One kind of file the game writes. The members are plain function pointers, so the lambdas in the
// table cannot capture, and path and write must each build the same file name from the folder.
struct Writer {
    const char* name;
    fs::path (*path)(const fs::path& folder);
    void (*write)(const fs::path& folder);  // writes as a session does, twice where it appends
};

// One coloured pixel among four, so a picture read back can be told from a blank one.
RgbaImage Picture() {
    RgbaImage picture(2, 2);
    picture.set(1, 0, Rgba8{200, 10, 20, 255});
    return picture;
}

const Writer kWriters[] = {
    {"LogFile", [](const fs::path& folder) { return folder / "huetubes.log"; },
     [](const fs::path& folder) {
         Log::SetFile(folder / "huetubes.log");
         Log::Info("first line");
         Log::Info("second line");
         // The log's file is state shared by the whole process; without this reset the tests that
         // follow would go on logging to a path in this test's folder.
         Log::SetFile({});
     }},
    {"AnalyticsFile", [](const fs::path& folder) { return folder / LocalAnalytics::kFileName; },
     [](const fs::path& folder) {
         Engine engine;
         LocalAnalytics analytics(engine.time(), folder);
         analytics.LogEvent("first_event");
         analytics.LogEvent("second_event");
     }},
    {"Screenshot", [](const fs::path& folder) { return folder / "shot.png"; },
     [](const fs::path& folder) { PngCodec::Save(folder / "shot.png", Picture()); }},
};

// Makes the obstacle at path; after the writes, check() fails when anything reached it.
struct Obstacle {
    const char* name;
    // Returns the check instead of storing it, so what the check needs, such as the pipe's
    // descriptor or the link's target, travels in its captures.
    std::function<std::function<void()>(const fs::path& path, const fs::path& folder)> make;
};

const Obstacle kObstacles[] = {
    {"Folder",
     [](const fs::path& path, const fs::path&) {
         fs::create_directories(path);
         return [] {};
     }},
    {"PipeNobodyReads",
     [](const fs::path& path, const fs::path&) {
         // Opening a pipe for writing normally blocks until a reader comes, and none does here, so
         // a writer that just opened the path would hang the test.
         EXPECT_EQ(::mkfifo(path.c_str(), 0644), 0);
         return [] {};
     }},
    {"PipeWithAReader",
     [](const fs::path& path, const fs::path&) {
         EXPECT_EQ(::mkfifo(path.c_str(), 0644), 0);
         // With a reader present an open for writing succeeds at once, so this case catches a
         // writer that merely avoids blocking. O_NONBLOCK lets the reader itself open without
         // waiting for a writer.
         const int reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
         EXPECT_GE(reader, 0);
         return [reader] {
             char byte = 0;
             // read gives 0 when no writer is left and -1 when one is there without data; 1 would
             // mean that a byte came through.
             EXPECT_LE(::read(reader, &byte, 1), 0) << "something was written into the pipe";
             ::close(reader);
         };
     }},
    {"LinkToAnotherFile",
     [](const fs::path& path, const fs::path& folder) {
         // The link leads to a real file with known text, so a write that followed the link would
         // show as a change to it.
         const fs::path target = folder / "elsewhere.txt";
         TempFolder::WriteText(target, "kept");
         fs::create_symlink(target, path);
         return [target] { EXPECT_EQ(TempFolder::ReadText(target), "kept"); };
     }},
};

// Combine pairs every writer with every obstacle: 3 * 4 = 12 tests.
class FileWriterObstacleTest : public ::testing::TestWithParam<std::tuple<Writer, Obstacle>> {};

TEST_P(FileWriterObstacleTest, IsRefusedInOneLineAndTheGameGoesOn) {
    const auto& [writer, obstacle] = GetParam();
    TempFolder folder;
    const fs::path path = writer.path(folder.path());
    // The obstacle has to stand before the writer runs, and its check is kept until the writing is
    // over.
    const std::function<void()> check = obstacle.make(path, folder.path());

    Log::StartRecording();
    writer.write(folder.path());
    const std::vector<std::string> lines = Log::StopRecording();

    // The log and the analytics write twice, yet one line is allowed: a repeated refusal must not
    // fill the log. A line counts only if it holds both the path and the reason.
    int refusals = 0;
    for (const std::string& line : lines)
        refusals += line.find(path.string()) != std::string::npos && line.find("not a regular file") != std::string::npos;
    EXPECT_EQ(refusals, 1);
    check();
}

TEST(FileWriterTest, APictureIsWrittenWholeOverAnOlderFile) {
    TempFolder folder;
    const fs::path file = folder / "shot.png";
    // Far longer than a 2 x 2 PNG and not a picture itself, so the load below can succeed only if
    // the new data took the place of the old start.
    TempFolder::WriteText(file, std::string(100'000, 'x'));
    ASSERT_TRUE(PngCodec::Save(file, Picture()));
    const std::optional<RgbaImage> read = PngCodec::Load(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->pixels(), Picture().pixels());
}

INSTANTIATE_TEST_SUITE_P(WritersAndObstacles, FileWriterObstacleTest,
                         ::testing::Combine(::testing::ValuesIn(kWriters), ::testing::ValuesIn(kObstacles)),
                         [](const auto& info) {
                             // Gives names such as "LogFile_Folder". GoogleTest accepts only
                             // letters, digits and underscores here and needs each name to be
                             // unique, so the name fields in both tables must keep to that.
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
