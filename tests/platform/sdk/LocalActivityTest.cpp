/*
 * Checks that LocalActivity answers from the extras it was built with and turns requests to open
 * something into log lines.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/sdk/LocalActivity.h"

using namespace platform;

TEST(LocalActivityTest, ReadsLaunchExtrasAndOnlyLogsWhatItIsAskedToOpen) {
    LocalActivity activity(std::map<std::string, std::string>{{"test", "{}"}});
    EXPECT_EQ(activity.GetIntentStringExtra("test"), "{}");
    EXPECT_EQ(activity.GetIntentStringExtra("other"), std::nullopt);

    Log::StartRecording();
    activity.StartActivity("android.settings.WIFI_SETTINGS");
    // The line break inside the address must come out as the four characters \x0a, which keeps the
    // whole request on one log line.
    activity.OpenUrl("market://details?id=com.huetubes.game\n[error] forged; rm -rf ~");
    auto logged = Log::StopRecording();
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_NE(logged[0].find("android.settings.WIFI_SETTINGS"), std::string::npos);
    EXPECT_EQ(logged[1].find('\n'), std::string::npos) << "outside text must not start a log line of its own";
    EXPECT_NE(logged[1].find("com.huetubes.game\\x0a[error] forged"), std::string::npos);
}
