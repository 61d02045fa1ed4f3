/*
 * Checks the two stages of LocalRemoteConfig: Fetch reads remote_config.json and reports an
 * outcome, and Activate then makes the fetched values visible to GetValue. Both report through the
 * main thread's queue, so nothing completes until the engine is stepped. A failed fetch must leave
 * the active values as they were, and destroying the object must cut a running fetch short.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <functional>
#include <fstream>
#include <optional>
#include <thread>

#include "StepUntil.h"
#include "TempFolder.h"
#include "platform/core/Log.h"
#include "platform/sdk/LocalRemoteConfig.h"

using namespace platform;
using namespace std::chrono_literals;
using Outcome = RemoteConfigPort::FetchOutcome;

namespace {
class LocalRemoteConfigTest : public ::testing::Test {
protected:
    // The temporary stream replaces the old content and closes at the end of the statement, so the
    // text is on disk before the next fetch.
    void WriteConfig(const std::string& text) { std::ofstream(folder.path() / "remote_config.json") << text; }

    // Fetches, then activates as the game does; both completions are checked to run on this thread.
    Outcome FetchAndActivate(LocalRemoteConfig& config) {
        std::optional<Outcome> outcome;
        bool activated = false;
        config.Fetch(0s, [&](Outcome o) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            outcome = o;
            // Activation follows a failed fetch too, which lets the tests show that it does not
            // wipe or replace the active values.
            config.Activate([&](bool) {
                EXPECT_EQ(std::this_thread::get_id(), mainThread);
                activated = true;
            });
        });
        // Even with a fetch time of zero the completion may not run inside Fetch, so callers can
        // finish their own setup first.
        EXPECT_FALSE(outcome) << "the completion must wait for the main thread's queue";
        EXPECT_TRUE(StepUntil(engine, [&] { return activated; }));
        // Cancelled stands for a completion that never came; no test here expects it, so the
        // caller's check fails as well.
        return outcome.value_or(Outcome::Cancelled);
    }

    TempFolder folder;
    Engine engine;
    // Taken while the fixture is built, on the same thread that runs the test body and steps the
    // engine.
    std::thread::id mainThread = std::this_thread::get_id();
};
}  // namespace

TEST_F(LocalRemoteConfigTest, FetchReadsTheFileAndValuesTurnActiveOnActivation) {
    // Covers a quoted number, a bare number and text with outer spaces. GetValue returns text for
    // each: 4 becomes "4", and the spaces are not trimmed.
    WriteConfig(R"({"inter_frequency": "30", "rate_show": 4, "latest_version_code": " 1.0.2 "})");
    LocalRemoteConfig config(engine, folder.path(), 0ms);
    std::optional<Outcome> outcome;
    config.Fetch(0s, [&](Outcome o) { outcome = o; });
    ASSERT_TRUE(StepUntil(engine, [&] { return outcome.has_value(); }));
    EXPECT_EQ(*outcome, Outcome::Success);
    EXPECT_EQ(config.GetValue("inter_frequency"), std::nullopt) << "fetched, not yet active";

    bool changed = false, done = false;
    config.Activate([&](bool c) { changed = c, done = true; });
    ASSERT_TRUE(StepUntil(engine, [&] { return done; }));
    EXPECT_TRUE(changed);
    EXPECT_EQ(config.GetValue("inter_frequency"), "30");
    EXPECT_EQ(config.GetValue("rate_show"), "4");
    EXPECT_EQ(config.GetValue("latest_version_code"), " 1.0.2 ");
    // A key absent from the file gives nullopt, which a caller can tell apart from an empty value.
    EXPECT_EQ(config.GetValue("shop_video_reward_cooldown"), std::nullopt);
}

TEST_F(LocalRemoteConfigTest, MissingOrBrokenFileFailsTheFetchAndKeepsTheActiveValues) {
    LocalRemoteConfig config(engine, folder.path(), 0ms);
    EXPECT_EQ(FetchAndActivate(config), Outcome::Failure);  // first launch, no file
    EXPECT_EQ(config.GetValue("rate_show"), std::nullopt);

    WriteConfig(R"({"rate_show": "6"})");
    // This puts 6 in force, the value that each later failure must leave standing.
    ASSERT_EQ(FetchAndActivate(config), Outcome::Success);
    // An empty file, JSON cut off midway, and valid JSON whose top level is a list and not an
    // object.
    for (const char* broken : {"", "{\"rate_show\": ", "[\"rate_show\", \"9\"]"}) {
        WriteConfig(broken);
        Log::StartRecording();
        EXPECT_EQ(FetchAndActivate(config), Outcome::Failure) << broken;
        EXPECT_TRUE(Log::RecordedContains("remote_config.json")) << broken;
        Log::StopRecording();
        EXPECT_EQ(config.GetValue("rate_show"), "6") << broken;
    }
    // A file that disappears after a good fetch is treated like one that never existed: the fetch
    // fails and 6 stays.
    std::filesystem::remove(folder.path() / "remote_config.json");
    EXPECT_EQ(FetchAndActivate(config), Outcome::Failure);
    EXPECT_EQ(config.GetValue("rate_show"), "6");
}

TEST_F(LocalRemoteConfigTest, AFileThatCannotBeReadFailsTheFetchNamingTheFile) {
    const std::filesystem::path file = folder.path() / LocalRemoteConfig::kFileName;
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* logged;
    };
    // Each entry makes something at the file's path that must be refused without hanging or
    // crashing: create_directories turns the path itself into a folder, a pipe would block a plain
    // read, 100,000 nested brackets could exhaust the stack of a recursive parser, and 3 << 20
    // nines make a file of just over 3 MiB.
    const Case cases[] = {
        {"folder", [&] { std::filesystem::create_directories(file / "inside"); }, "not a regular file"},
        {"pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }, "not a regular file"},
        {"deep nesting",
         [&] { WriteConfig(R"({"rate_show":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"); },
         "nested deeper than the limit"},
        {"huge file", [&] { WriteConfig(R"({"rate_show":")" + std::string(3 << 20, '9') + "\"}"); }, "larger than the limit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // remove_all is needed because the folder case leaves a folder with another inside it,
        // which a plain remove would refuse.
        std::filesystem::remove_all(file);
        c.make();
        LocalRemoteConfig config(engine, folder.path(), 0ms);
        Log::StartRecording();
        EXPECT_EQ(FetchAndActivate(config), Outcome::Failure);
        // The message is worded in one of two ways, but both begin with the full path.
        EXPECT_TRUE(Log::RecordedContains(file.string() + " cannot be read") || Log::RecordedContains(file.string() + " is"));
        EXPECT_TRUE(Log::RecordedContains(c.logged));
        Log::StopRecording();
    }
}

TEST_F(LocalRemoteConfigTest, GoingAwayDuringAFetchNeitherWaitsForItNorCallsBack) {
    bool called = false;
    auto started = std::chrono::steady_clock::now();
    {
        // The ten-second fetch is still pending when the scope ends; a destructor that waited for
        // it would break the two-second limit below.
        LocalRemoteConfig config(engine, folder.path(), 10s);
        config.Fetch(0s, [&](Outcome) { called = true; });
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
    // The step runs the main queue, so a completion left there would show up now.
    engine.Step(0);
    EXPECT_FALSE(called);
}
