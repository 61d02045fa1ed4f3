/*
 * Drives the remote config reader against a scripted service, where the test itself answers the
 * dependency fix, the fetch and the activation. Calling a getter on a fresh reader starts that
 * sequence and puts the reader in WaitingConfig; the answers then move it to Complete or Fail.
 * Getters deliver at an engine step after the state has settled, so tests call a getter, answer,
 * step a frame and then look at the captured result. The last test swaps in the file-backed
 * service and lets the engine run until it answers.
 */
#include "services/_FirebaseRemoteConfig.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/_DataInGame.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/LocalRemoteConfig.h"
#include "platform/sdk/Services.h"
#include "platform/sdk/StepUntil.h"
#include "platform/sdk/TestServices.h"
#include "services/_FirebaseLogEvent.h"
#include "support/TempDataFolder.h"

using State = _FirebaseRemoteConfig::StateRemoteConfig;
using Status = platform::RemoteConfigPort::DependencyStatus;
using Outcome = platform::RemoteConfigPort::FetchOutcome;

namespace {
// Keeps what an awaited getter gives back.
template <class T>
platform::Task<> Capture(platform::Task<T> task, std::optional<T>& result) {
    // The result is written through a reference when the getter finishes, possibly frames later,
    // so the caller's optional must outlive the wait. It stays empty until then, which is how
    // tests tell "not answered yet" from an answer.
    result = co_await std::move(task);
}

// What the reader falls back to, in field order: inter_frequency 20, inter_video_frequency 20,
// first_time_show_inter 5, rate_show 3, shop_video_reward_cooldown 60. The other records in these
// tests use the same positional order.
const _DataFirebaseRemoteConfig kDefaults{20, 20, 5, 3, 60};

// The reader with what it receives, as one launch of the game binds them.
void BindReader(platform::Container& container, _DataInGame& dataInGame) {
    // The player data comes from the caller, so a test can build a second container around the
    // same data and get a fresh reader that has not started yet.
    container.Bind<_DataInGame>().FromInstance(dataInGame);
    container.Bind<_FirebaseLogEvent>();
    container.Bind<_FirebaseRemoteConfig>();
}

class FirebaseRemoteConfigTest : public ::testing::Test {
protected:
    FirebaseRemoteConfigTest() { BindReader(container, dataInGame); }

    // Repeated calls give the same reader within one container, so a start begun by one call is
    // the one a later call observes.
    _FirebaseRemoteConfig& reader() { return container.Resolve<_FirebaseRemoteConfig>(); }
    platform::TestRemoteConfig& service() { return services.remoteConfig; }

    // The service answers each step of the start as it would on a phone.
    void Settle(Outcome outcome) {
        // The order is fixed: the reader asks for the fetch only after an Available answer, and
        // for activation only after the fetch is answered. A getter must have been called
        // beforehand, or there is no start to answer.
        service().CompleteFix(Status::Available);
        service().CompleteFetch(outcome);
        service().CompleteActivate();
    }
    void StepFrame() { engine.Step(1.0f / 60.0f); }

    // A getter once the state has settled: it gives its record at the next update step.
    std::optional<_DataFirebaseRemoteConfig> ReadRecord() {
        // Comes back empty if the getter did not deliver within that single step, so callers check
        // it before reading the record.
        std::optional<_DataFirebaseRemoteConfig> record;
        Capture(reader().GetDataRemoteConfig(), record);
        StepFrame();
        return record;
    }

    // Members are built in this order and destroyed in reverse: the services need the engine, the
    // player data needs its initial data, and the container needs the scene and must go before it.
    // The constructor body binds the reader after all of them exist.
    TempDataFolder folder;
    platform::Engine engine;
    platform::TestServices services{engine};
    _DataInitGame dataInitGame;
    _DataInGame dataInGame{dataInitGame};
    platform::Container container{&engine.scene()};
};
}  // namespace

// One unreadable value discards the other four as well: with rate_show "abc" the record is 20, 20,
// 5, 3, 60, although the remaining keys hold good numbers.
TEST_F(FirebaseRemoteConfigTest, PacingValuesAreTakenAllFiveOrNotAtAll) {
    const std::map<std::string, std::string> valid = {{"inter_frequency", "30"},
                                                      {"inter_video_frequency", "15"},
                                                      {"first_time_show_inter", "3"},
                                                      {"rate_show", "4"},
                                                      {"shop_video_reward_cooldown", "120"}};
    const _DataFirebaseRemoteConfig validRecord{30, 15, 3, 4, 120};
    struct Case {
        const char* key;
        std::optional<std::string> text;  // none: the key has no value
        _DataFirebaseRemoteConfig expected;
    };
    // Accepted is one decimal 32-bit integer with an optional single sign and whitespace around
    // it, so " 45 " gives 45 and "+7" gives 7. Inner spaces, fractions, hex and doubled signs are
    // refused, as are values one past either limit. The lowest value is written as a subtraction
    // because the literal 2147483648 does not fit a 32-bit int before the minus is applied.
    const Case cases[] = {
        {"inter_frequency", "30", validRecord},
        {"rate_show", "abc", kDefaults},
        {"inter_frequency", " 45 ", {45, 15, 3, 4, 120}},
        {"rate_show", "+7", {30, 15, 3, 7, 120}},
        {"first_time_show_inter", "\t-2\n", {30, 15, -2, 4, 120}},
        {"shop_video_reward_cooldown", "12.5", kDefaults},
        {"inter_video_frequency", "", kDefaults},
        {"first_time_show_inter", std::nullopt, kDefaults},
        {"inter_frequency", "2147483648", kDefaults},
        {"inter_frequency", "2147483647", {2147483647, 15, 3, 4, 120}},
        {"inter_frequency", "-2147483648", {-2147483647 - 1, 15, 3, 4, 120}},
        {"inter_frequency", "-2147483649", kDefaults},
        {"rate_show", "4 5", kDefaults},
        {"rate_show", "+-4", kDefaults},
        {"rate_show", "+", kDefaults},
        {"rate_show", "0x10", kDefaults},
    };
    // Called only to begin the start; its result is not used. One settled start serves the whole
    // table, because the getter reads the service's current values at each call instead of keeping
    // an earlier record.
    reader().GetDataRemoteConfig();
    Settle(Outcome::Success);
    for (const Case& c : cases) {
        // Starting again from the full valid set means each case differs from it in one key at
        // most, so a fallback can be blamed on that key.
        service().values = valid;
        if (c.text)
            service().values[c.key] = *c.text;
        else
            service().values.erase(c.key);
        std::optional<_DataFirebaseRemoteConfig> record = ReadRecord();
        ASSERT_TRUE(record) << c.key;
        EXPECT_EQ(*record, c.expected) << c.key << " = \"" << c.text.value_or("(none)") << "\"";
    }
}

// The two getters differ in strictness: the background index must parse as an integer, while the
// version is plain text that is not parsed or trimmed. Neither has a default; a missing key gives
// an empty optional.
TEST_F(FirebaseRemoteConfigTest, BackgroundIndexAndVersionFallBackWhenAbsentOrUnreadable) {
    reader().GetValueConfigVersion();
    Settle(Outcome::Success);
    // "-1" comes back as -1: the reader does not limit the index to a range, so callers have to
    // expect a negative one.
    const std::pair<std::optional<std::string>, std::optional<std::int32_t>> backgrounds[] = {
        {std::nullopt, std::nullopt}, {"", std::nullopt}, {"x", std::nullopt}, {" 2 ", 2}, {"-1", -1}};
    for (const auto& [text, expected] : backgrounds) {
        service().values.clear();
        if (text) service().values["set_background_default"] = *text;
        // Two levels of optional: the outer one says whether the getter has answered, the inner
        // one whether the answer holds an index. The outer one is asserted before it is opened.
        std::optional<std::optional<std::int32_t>> index;
        Capture(reader().GetValueConfigBgDefault(), index);
        StepFrame();
        ASSERT_TRUE(index) << text.value_or("(none)");
        EXPECT_EQ(*index, expected) << text.value_or("(none)");
    }

    std::optional<std::optional<std::string>> version;
    service().values.clear();
    Capture(reader().GetValueConfigVersion(), version);
    StepFrame();
    ASSERT_TRUE(version);
    EXPECT_EQ(*version, std::nullopt);
    service().values["latest_version_code"] = " 1.0.2 ";
    version.reset();
    Capture(reader().GetValueConfigVersion(), version);
    StepFrame();
    EXPECT_EQ(version, std::optional<std::string>(" 1.0.2 ")) << "handed over unchanged";
}

TEST_F(FirebaseRemoteConfigTest, ManyGettersShareOneStartAndAreReleasedTogetherAfterActivation) {
    service().values = {{"inter_frequency", "30"},        {"inter_video_frequency", "15"},
                        {"first_time_show_inter", "3"},   {"rate_show", "4"},
                        {"shop_video_reward_cooldown", "120"}, {"set_background_default", "2"}};
    std::optional<_DataFirebaseRemoteConfig> first, second;
    std::optional<std::optional<std::int32_t>> background;
    // All three getters are called before any answer, so they wait on the same start; fixCount
    // stays at 1 instead of reaching 3.
    Capture(reader().GetDataRemoteConfig(), first);
    Capture(reader().GetDataRemoteConfig(), second);
    Capture(reader().GetValueConfigBgDefault(), background);
    EXPECT_EQ(service().fixCount, 1);
    EXPECT_EQ(service().fetchCount, 0) << "the fetch waits for the dependency answer";

    service().CompleteFix(Status::Available);
    EXPECT_EQ(service().fetchCount, 1);
    EXPECT_EQ(service().lastCacheExpiration, std::chrono::seconds(0)) << "never from the cache";
    service().CompleteFetch(Outcome::Success);
    EXPECT_EQ(service().activateCount, 1);
    // A frame passes between the successful fetch and the end of activation, so a reader that
    // settled on the fetch alone would be caught here.
    StepFrame();
    EXPECT_EQ(reader().stateRemoteConfig(), State::WaitingConfig) << "settles only once activation has finished";
    EXPECT_FALSE(first || second || background);

    // The state changes inside this call, without a frame; the waiting getters deliver at the step
    // that follows.
    service().CompleteActivate();
    EXPECT_EQ(reader().stateRemoteConfig(), State::Complete);
    StepFrame();
    EXPECT_EQ(first, (_DataFirebaseRemoteConfig{30, 15, 3, 4, 120}));
    EXPECT_EQ(second, first);
    EXPECT_EQ(background, 2);
    EXPECT_EQ(service().fixCount, 1);
    EXPECT_EQ(service().fetchCount, 1);

    // Long after the fetch, a getter still waits for one update step, then reads at once.
    for (int i = 0; i < 10; ++i) StepFrame();
    std::optional<_DataFirebaseRemoteConfig> late;
    Capture(reader().GetDataRemoteConfig(), late);
    EXPECT_FALSE(late);
    StepFrame();
    EXPECT_EQ(late, first);
    EXPECT_EQ(service().fetchCount, 1);
}

// With no values in the service the record is the defaults. The failed fetch decides the state
// even though activation still runs and completes.
TEST_F(FirebaseRemoteConfigTest, OfflineFirstLaunchFailsWithDefaultsAndReportsTheFirstOpenOnce) {
    reader().GetDataRemoteConfig();
    Settle(Outcome::Failure);
    EXPECT_EQ(service().activateCount, 1) << "activated whatever the fetch outcome";
    EXPECT_EQ(reader().stateRemoteConfig(), State::Fail);
    EXPECT_EQ(ReadRecord(), kDefaults);
    EXPECT_EQ(services.analytics.Names(), std::vector<std::string>{"campaign_first_open"});

    // The next launch fetches again but reports no second first open.
    folder.ReloadSaveFile();
    platform::Container nextLaunch(&engine.scene());
    BindReader(nextLaunch, dataInGame);
    nextLaunch.Resolve<_FirebaseRemoteConfig>().GetDataRemoteConfig();
    // Cancelled counts as a failure just like Failure. The service and analytics are shared by
    // both launches, so the totals below are sums: two fetches, one for each launch, but a single
    // first-open event.
    Settle(Outcome::Cancelled);
    EXPECT_EQ(nextLaunch.Resolve<_FirebaseRemoteConfig>().stateRemoteConfig(), State::Fail);
    EXPECT_EQ(service().fetchCount, 2);
    EXPECT_EQ(services.analytics.Count("campaign_first_open"), 1);
}

TEST_F(FirebaseRemoteConfigTest, UnavailableServiceFailsWithoutFetchOrFirstOpenAndKeepsEarlierValues) {
    // Values still active from an earlier launch are read after a failure too.
    service().values = {{"inter_frequency", "30"},      {"inter_video_frequency", "15"},
                        {"first_time_show_inter", "3"}, {"rate_show", "4"},
                        {"shop_video_reward_cooldown", "120"}};
    // The dependency check already says no, so the reader fails inside the getter call without
    // asking for a fix. The getter still delivers at the next step, with the values the service
    // holds.
    service().dependencies = Status::Unavailable;
    std::optional<_DataFirebaseRemoteConfig> record;
    Capture(reader().GetDataRemoteConfig(), record);
    EXPECT_EQ(reader().stateRemoteConfig(), State::Fail);
    StepFrame();
    EXPECT_EQ(record, (_DataFirebaseRemoteConfig{30, 15, 3, 4, 120}));
    EXPECT_EQ(service().fixCount, 0);

    platform::Container afterFix(&engine.scene());
    BindReader(afterFix, dataInGame);
    // This time the check passes and the fix itself is answered with Unavailable. That ends the
    // start as well, and the zero counts below cover both readers.
    service().dependencies = Status::Available;
    afterFix.Resolve<_FirebaseRemoteConfig>().GetValueConfigVersion();
    service().CompleteFix(Status::Unavailable);
    EXPECT_EQ(afterFix.Resolve<_FirebaseRemoteConfig>().stateRemoteConfig(), State::Fail);
    EXPECT_EQ(service().fetchCount, 0);
    EXPECT_EQ(services.analytics.Count("campaign_first_open"), 0);
}

TEST_F(FirebaseRemoteConfigTest, AnswerArrivingAfterTheReaderWentIsIgnored) {
    // Declared outside the block because the captured getter refers to it and must not outlive it.
    std::optional<_DataFirebaseRemoteConfig> record;
    {
        platform::Container scene(&engine.scene());
        BindReader(scene, dataInGame);
        Capture(scene.Resolve<_FirebaseRemoteConfig>().GetDataRemoteConfig(), record);
        // Leaves the fetch pending when the block ends, so the container and its reader are
        // destroyed in the middle of the start. The later answers must not reach the reader:
        // activation is never requested.
        service().CompleteFix(Status::Available);
    }
    service().CompleteFetch(Outcome::Success);
    service().CompleteActivate();
    StepFrame();
    EXPECT_EQ(service().activateCount, 0);
    EXPECT_EQ(services.analytics.Count("campaign_first_open"), 0);
    EXPECT_FALSE(record);
}

TEST_F(FirebaseRemoteConfigTest, DesktopServiceReadsTheDataFolderFileAndFailsWithoutIt) {
    // From here the reader is served by the local service instead of the scripted one, so Settle
    // and the counters play no part in this test.
    auto& local = platform::Services::Install(
        std::make_unique<platform::LocalRemoteConfig>(engine, folder.path(), std::chrono::milliseconds(0)));
    (void)local;
    // Written before the first getter call, since that call begins the fetch. Numbers may be
    // quoted or bare: "rate_show": 6 reads like "6", and " 90 " is trimmed to 90.
    std::ofstream(folder.path() / platform::LocalRemoteConfig::kFileName)
        << R"({"inter_frequency": "25", "inter_video_frequency": "10", "first_time_show_inter": "2",
              "rate_show": 6, "shop_video_reward_cooldown": " 90 "})";
    std::optional<_DataFirebaseRemoteConfig> record;
    Capture(reader().GetDataRemoteConfig(), record);
    // The local service answers in its own time while the engine runs, so the test steps until the
    // record arrives instead of counting frames.
    ASSERT_TRUE(StepUntil(engine, [&] { return record.has_value(); }));
    EXPECT_EQ(reader().stateRemoteConfig(), State::Complete);
    EXPECT_EQ(*record, (_DataFirebaseRemoteConfig{25, 10, 2, 6, 90}));

    std::filesystem::remove(folder.path() / platform::LocalRemoteConfig::kFileName);
    // The first reader has already settled at Complete and keeps that state, so seeing the failure
    // takes a fresh one in its own container.
    platform::Container offline(&engine.scene());
    BindReader(offline, dataInGame);
    _FirebaseRemoteConfig& offlineReader = offline.Resolve<_FirebaseRemoteConfig>();
    offlineReader.GetValueConfigVersion();
    ASSERT_TRUE(StepUntil(engine, [&] { return offlineReader.stateRemoteConfig() != State::WaitingConfig; }));
    EXPECT_EQ(offlineReader.stateRemoteConfig(), State::Fail);
}
