/*
 * Writes different settings files into a temporary folder and checks the ad options read from
 * each. A value that is missing, of the wrong type or out of range falls back to its default, and
 * so does a file that is absent, is not JSON or is not a regular file. The same path is rewritten
 * between steps, so the order of the steps matters.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/save/TempFolder.h"
#include "platform/sdk/LocalAdNetworkSettings.h"

using platform::LocalAdNetworkSettings;

TEST(LocalAdNetworkSettingsTest, ReadsTheFileAndKeepsTheDefaultForWhatIsMissingOrWrong) {
    TempFolder folder;
    // Expected fallbacks are taken from a default-constructed Options, so changing a default does
    // not break this test.
    const platform::LocalAdNetwork::Options defaults;
    EXPECT_EQ(LocalAdNetworkSettings::Read(folder.path()).fillRate, defaults.fillRate) << "no file";

    // Only fullScreenSeconds has the wrong type; the members around it must still be read, so one
    // bad value does not discard the file.
    TempFolder::WriteText(folder / LocalAdNetworkSettings::kFileName,
                          R"({"fillRate": 0.25, "loadLatencyMs": 1500, "fullScreenSeconds": "long", "seed": 9})");
    const auto options = LocalAdNetworkSettings::Read(folder.path());
    EXPECT_DOUBLE_EQ(options.fillRate, 0.25);
    EXPECT_EQ(options.loadLatency, std::chrono::milliseconds(1500));
    EXPECT_DOUBLE_EQ(options.fullScreenSeconds, defaults.fullScreenSeconds);
    EXPECT_EQ(options.seed, 9u);

    TempFolder::WriteText(folder / LocalAdNetworkSettings::kFileName, R"({"fillRate": 3})");
    EXPECT_EQ(LocalAdNetworkSettings::Read(folder.path()).fillRate, defaults.fillRate) << "out of range";
    // Not-a-number and infinite values: a full-screen ad that never ends.
    for (const char* text : {R"({"fullScreenSeconds": NaN, "fillRate": NaN})", R"({"fullScreenSeconds": 1e999})",
                             R"({"fillRate": -Infinity})"}) {
        SCOPED_TRACE(text);
        TempFolder::WriteText(folder / LocalAdNetworkSettings::kFileName, text);
        // Recording starts before the read, because the check below needs the log to name the
        // settings file. 1e999 overflows a double, so it belongs with the infinite values.
        platform::Log::StartRecording();
        const auto options = LocalAdNetworkSettings::Read(folder.path());
        EXPECT_EQ(options.fullScreenSeconds, defaults.fullScreenSeconds);
        EXPECT_EQ(options.fillRate, defaults.fillRate);
        EXPECT_TRUE(platform::Log::RecordedContains(LocalAdNetworkSettings::kFileName));
        platform::Log::StopRecording();
    }
    TempFolder::WriteText(folder / LocalAdNetworkSettings::kFileName, "not json");
    EXPECT_EQ(LocalAdNetworkSettings::Read(folder.path()).fillRate, defaults.fillRate);

    // A pipe is refused at once rather than waited on.
    std::filesystem::remove(folder / LocalAdNetworkSettings::kFileName);
    // mkfifo fails if the path exists, hence the removal just before. Opening a pipe for reading
    // normally blocks until a writer appears, and none ever does here, so a reader that simply
    // opened the file would hang the test.
    ASSERT_EQ(::mkfifo((folder / LocalAdNetworkSettings::kFileName).c_str(), 0644), 0);
    platform::Log::StartRecording();
    EXPECT_EQ(LocalAdNetworkSettings::Read(folder.path()).fillRate, defaults.fillRate);
    EXPECT_TRUE(platform::Log::RecordedContains("not a regular file"));
    platform::Log::StopRecording();
}
