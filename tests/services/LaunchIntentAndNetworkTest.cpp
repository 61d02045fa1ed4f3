/*
 * Checks the gift text read from the launch intent, the opening of the network settings and the
 * connection test, all against the test activity and the static application state. ReadGift turns
 * the reader's task into a plain result or an exception, so the tests can compare it directly. The
 * activity records its calls and can be given an error to raise, which shows whether a failure
 * reaches the caller.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/sdk/Application.h"
#include "platform/sdk/TestServices.h"
#include "services/_GiftFromNoti.h"
#include "services/_InternetInGame.h"

namespace {
class LaunchIntentAndNetworkTest : public ::testing::Test {
protected:
    // Reachability is static, so it is put back for the tests that follow.
    void TearDown() override { platform::Application::ResetToDefaults(); }

    // The reader's task is over when it returns: its text, or the intent's error.
    std::optional<std::string> ReadGift() {
        // The reader is a temporary that is gone after this statement, so the task must already be
        // complete here.
        platform::Task<std::optional<std::string>> read = _GiftFromNoti().GetDataGiftFromNotif();
        EXPECT_TRUE(read.IsCompleted());
        std::optional<std::string> text;
        bool failed = false;
        // Awaiting needs a coroutine, and ReadGift is a plain function. The error is caught inside
        // and passed out as a flag, because an exception left in the discarded outer task would
        // never reach the test.
        [](platform::Task<std::optional<std::string>>& task, std::optional<std::string>& out,
           bool& error) -> platform::Task<> {
            try {
                out = co_await task;
            } catch (const std::runtime_error&) {
                error = true;
            }
        }(read, text, failed);
        if (failed) throw std::runtime_error("faulted");
        return text;
    }

    platform::Engine engine;
    platform::TestServices services{engine};
};

TEST_F(LaunchIntentAndNetworkTest, TheGiftIsTheTestExtraOfTheLaunchIntentEachTimeItIsRead) {
    // No extra gives no value, while an empty extra gives an empty text; the two must stay
    // distinct.
    EXPECT_EQ(ReadGift(), std::nullopt);
    services.activity.intentExtras["test"] = "";
    EXPECT_EQ(ReadGift(), "");
    services.activity.intentExtras["test"] = R"({"indexTypeGift": 3})";
    services.activity.intentExtras.emplace("other", "x");
    EXPECT_EQ(ReadGift(), R"({"indexTypeGift": 3})");
    EXPECT_EQ(ReadGift(), R"({"indexTypeGift": 3})");
    // One read of the extra for each of the four calls: nothing is cached, even when the text is
    // unchanged.
    EXPECT_EQ(services.activity.extraReads, 4);
}

TEST_F(LaunchIntentAndNetworkTest, AnIntentThatCannotBeReadFaultsTheRead) {
    services.activity.intentError = "no current activity";
    EXPECT_THROW(ReadGift(), std::runtime_error);
}

TEST_F(LaunchIntentAndNetworkTest, NetworkSettingsAreOpenedThroughTheActivityAndAFailureStaysInside) {
    _InternetInGame internet;
    internet.RedirectWifiSetting();
    services.activity.startActivityError = "no such activity";
    EXPECT_NO_THROW(internet.RedirectWifiSetting());
    // The second entry is the attempt that failed: the activity was asked both times, and the
    // error stopped inside RedirectWifiSetting.
    EXPECT_EQ(services.activity.startedActivities,
              (std::vector<std::string>{"android.settings.WIFI_SETTINGS", "android.settings.WIFI_SETTINGS"}));
}

TEST_F(LaunchIntentAndNetworkTest, ConnectedOnlyThroughACarrierOrALocalNetwork) {
    using R = platform::NetworkReachability;
    const std::pair<R, bool> cases[] = {{R::NotReachable, false},
                                        {R::ReachableViaCarrierDataNetwork, true},
                                        {R::ReachableViaLocalAreaNetwork, true},
                                        {static_cast<R>(3), false}};  // a state this build does not know
    _InternetInGame internet;
    for (auto [reachability, connected] : cases) {
        platform::Application::set_internetReachability(reachability);
        EXPECT_EQ(internet.InternetIsConnected(), connected) << static_cast<int>(reachability);
    }
}
}  // namespace
