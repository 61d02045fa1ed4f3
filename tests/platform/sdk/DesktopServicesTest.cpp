/*
 * Checks that one DesktopServices object puts working services behind the static Services
 * accessors and takes them away again when it is destroyed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "StepUntil.h"
#include "TempFolder.h"
#include "platform/sdk/DesktopServices.h"
#include "platform/sdk/Services.h"

using namespace platform;
using namespace std::chrono_literals;

TEST(DesktopServicesTest, StandInsUseTheDataFolderAndTheLaunchExtras) {
    TempFolder folder;
    std::ofstream(folder.path() / "remote_config.json") << R"({"rate_show": "5"})";
    Engine engine;
    {
        // The inner scope ends the services' lifetime before the engine's, so the last check can
        // look at Services with nothing installed.
        DesktopServices::Options options;
        options.dataFolder = folder.path();
        options.intentExtras = {{"test", "{}"}};
        options.remoteFetchTime = 0ms;
        DesktopServices services(engine, std::move(options));

        EXPECT_EQ(Services::activity().GetIntentStringExtra("test"), "{}");
        Services::analytics().LogEvent("level_start");
        EXPECT_TRUE(std::filesystem::exists(folder.path() / "analytics.jsonl"));
        std::optional<RemoteConfigPort::FetchOutcome> outcome;
        // The outcome arrives through the engine's main-thread queue, so frames must be stepped
        // before it can be read.
        Services::remoteConfig().Fetch(0s, [&](auto o) { outcome = o; });
        ASSERT_TRUE(StepUntil(engine, [&] { return outcome.has_value(); }));
        EXPECT_EQ(*outcome, RemoteConfigPort::FetchOutcome::Success);
    }
    EXPECT_EQ(Services::audioOrNull(), nullptr);
}
