/*
 * Drives the local ad network through an engine and checks the events it sends and what it does to
 * the game while an ad covers it. Events reach the listener on the network's thread, are posted to
 * the engine's dispatch and show up in the log once a frame is stepped, so tests wait with
 * StepUntil instead of reading the log straight after a call. Two clocks are involved: load
 * latency passes in wall time, while a shown ad counts down by the seconds given to engine.Step.
 * Changes to time scale, input and overlay are visible as soon as Show or CloseShownAd returns.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

#include "StepUntil.h"
#include "platform/engine/Screen.h"
#include "platform/sdk/LocalAdNetwork.h"

using namespace platform;
using namespace std::chrono_literals;
using Type = AdEvent::Type;

namespace {
// Listens as the game does: notes the thread an event arrives on, then queues the reaction
// (recording the event) on the main thread.
class EventLog {
public:
    explicit EventLog(Engine& engine) : engine_(engine) {}

    // The callable holds a pointer to this log, so the log has to outlive every network it is
    // given to.
    AdNetworkPort::Listener listener() {
        return [this](const AdEvent& event) {
            {
                std::lock_guard lock(mutex_);
                threads_.push_back(std::this_thread::get_id());
            }
            // The event is captured by copy because the reference is only good during the call,
            // while the task runs in a later frame. The lock is already released here; events
            // needs none, being touched on the main thread alone.
            engine_.dispatch().Post([this, event] { events.push_back(event); });
        };
    }
    // Picks out one ad's events in arrival order, so tests with several ads are not disturbed by
    // each other. Reads events without the lock, so call it on the main thread.
    std::vector<Type> TypesOf(AdNetworkPort::AdId ad) const {
        std::vector<Type> types;
        for (const auto& event : events)
            if (event.ad == ad) types.push_back(event.type);
        return types;
    }
    std::vector<std::thread::id> threads() {
        std::lock_guard lock(mutex_);
        return threads_;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        threads_.clear();
        events.clear();
    }

    std::vector<AdEvent> events;  // main thread only

private:
    Engine& engine_;
    std::mutex mutex_;
    std::vector<std::thread::id> threads_;
};

class LocalAdNetworkTest : public ::testing::Test {
protected:
    // No waiting for start or load, and a full-screen time of 3 seconds that the step counts in
    // the tests below rely on. The fill rate stays at its default.
    LocalAdNetwork::Options Instant() {
        LocalAdNetwork::Options options;
        options.loadLatency = 0ms;
        options.initLatency = 0ms;
        options.fullScreenSeconds = 3;
        return options;
    }
    // Returns after the ad's first event, which may be a failure as well as a load. The frames
    // stepped while waiting have zero length, so no game or ad time passes.
    AdNetworkPort::AdId LoadAndWait(LocalAdNetwork& ads, AdFormat format) {
        auto ad = ads.Load(format, "unit", log.listener());
        EXPECT_TRUE(StepUntil(engine, [&] { return !log.TypesOf(ad).empty(); }));
        return ad;
    }
    // Every event so far came on the network's thread and was seen here only on the main thread.
    void ExpectWorkerThreadEvents(const LocalAdNetwork& ads) {
        for (auto id : log.threads()) {
            EXPECT_EQ(id, ads.workerId());
            EXPECT_NE(id, std::this_thread::get_id());
        }
    }

    // The engine comes before the log that refers to it, and both outlive the networks, which are
    // locals of the test bodies.
    Engine engine;
    EventLog log{engine};
};
}  // namespace

TEST_F(LocalAdNetworkTest, FillFollowsTheRateAndRepeatsForASeed) {
    auto outcomes = [&](double fillRate, uint32_t seed) {
        LocalAdNetwork::Options options = Instant();
        options.fillRate = fillRate;
        options.seed = seed;
        LocalAdNetwork ads(engine, options);
        log.Clear();  // ad ids start again with each network
        std::vector<Type> seen;
        // Each load is finished before the next begins, so the list is in load order and two runs
        // can be compared entry by entry.
        for (int i = 0; i < 24; ++i) seen.push_back(log.TypesOf(LoadAndWait(ads, AdFormat::Interstitial)).at(0));
        ExpectWorkerThreadEvents(ads);
        return seen;
    };
    auto half = outcomes(0.5, 7);
    // Each call builds a new network, so equal lists mean the outcomes depend on the seed and not
    // on earlier runs.
    EXPECT_EQ(half, outcomes(0.5, 7));
    EXPECT_NE(std::count(half.begin(), half.end(), Type::Loaded), 0);
    EXPECT_NE(std::count(half.begin(), half.end(), Type::FailedToLoad), 0);
    EXPECT_EQ(outcomes(0, 1), std::vector<Type>(24, Type::FailedToLoad));
    EXPECT_EQ(outcomes(1, 1), std::vector<Type>(24, Type::Loaded));
}

TEST_F(LocalAdNetworkTest, ShownAdStopsGameTimeAndSwallowsTapsUntilItEnds) {
    LocalAdNetwork ads(engine, Instant());
    auto ad = LoadAndWait(ads, AdFormat::Interstitial);
    ASSERT_TRUE(ads.IsLoaded(ad));
    // A scale other than 1 tells restoring the earlier value apart from resetting to 1 when the ad
    // ends.
    engine.time().set_timeScale(0.5f);
    double gameTime = engine.time().time();

    ads.Show(ad);
    EXPECT_FALSE(ads.IsLoaded(ad)) << "showing spends the ad";
    EXPECT_EQ(engine.time().timeScale(), 0);
    EXPECT_TRUE(engine.input().blocked());
    AdOverlayState overlay = ads.overlay();
    EXPECT_TRUE(overlay.fullScreenShown);
    EXPECT_EQ(overlay.format, AdFormat::Interstitial);
    EXPECT_DOUBLE_EQ(overlay.secondsLeft, 3);

    // 3 - 1 - 1.5 leaves 0.5 seconds. The countdown moves although the time scale is 0, so it runs
    // on unscaled time while game time stands still.
    engine.Step(1);
    engine.Step(1.5f);
    EXPECT_TRUE(ads.overlay().fullScreenShown);
    EXPECT_DOUBLE_EQ(ads.overlay().secondsLeft, 0.5);
    EXPECT_EQ(engine.time().time(), gameTime);
    // Uses up exactly what is left; the ad must end within this same frame, not one later.
    engine.Step(0.5f);
    EXPECT_FALSE(ads.overlay().fullScreenShown);
    EXPECT_EQ(engine.time().timeScale(), 0.5f);
    EXPECT_FALSE(engine.input().blocked());

    ASSERT_TRUE(StepUntil(engine, [&] { return log.TypesOf(ad).size() == 3; }));
    EXPECT_EQ(log.TypesOf(ad), (std::vector{Type::Loaded, Type::Opened, Type::Closed}));
    ExpectWorkerThreadEvents(ads);
}

TEST_F(LocalAdNetworkTest, RewardComesOnlyWhenTheVideoRanToItsEnd) {
    LocalAdNetwork ads(engine, Instant());
    auto watched = LoadAndWait(ads, AdFormat::Rewarded);
    ads.Show(watched);
    // Three steps of one second play the 3-second video to its end. The reward has to arrive
    // before Closed.
    for (int i = 0; i < 3; ++i) engine.Step(1);
    ASSERT_TRUE(StepUntil(engine, [&] { return log.TypesOf(watched).size() == 4; }));
    EXPECT_EQ(log.TypesOf(watched), (std::vector{Type::Loaded, Type::Opened, Type::RewardEarned, Type::Closed}));

    auto skipped = LoadAndWait(ads, AdFormat::Rewarded);
    ads.Show(skipped);
    // Only 1 of the 3 seconds has been watched when the ad is closed, so no reward is due. The
    // five steps further down go well past the remaining 2 seconds to catch one that comes late.
    engine.Step(1);
    ads.CloseShownAd();
    EXPECT_EQ(engine.time().timeScale(), 1);
    EXPECT_FALSE(engine.input().blocked());
    ASSERT_TRUE(StepUntil(engine, [&] { return log.TypesOf(skipped).size() == 3; }));
    for (int i = 0; i < 5; ++i) engine.Step(1);  // nothing late either
    EXPECT_EQ(log.TypesOf(skipped), (std::vector{Type::Loaded, Type::Opened, Type::Closed}));
}

TEST_F(LocalAdNetworkTest, ShowsThatCannotHappenFailWithoutTouchingTheGame) {
    LocalAdNetwork::Options options = Instant();
    // Longer than the two seconds StepUntil waits, so the load cannot finish during the test and
    // FailedToShow is the only event expected.
    options.loadLatency = 5s;
    EventLog slowLog(engine);  // before the network: it must outlive the network's thread
    LocalAdNetwork slow(engine, options);
    auto loading = slow.Load(AdFormat::Rewarded, "unit", slowLog.listener());
    slow.Show(loading);
    EXPECT_EQ(engine.time().timeScale(), 1);
    ASSERT_TRUE(StepUntil(engine, [&] { return !slowLog.TypesOf(loading).empty(); }));
    EXPECT_EQ(slowLog.TypesOf(loading), (std::vector{Type::FailedToShow}));

    LocalAdNetwork ads(engine, Instant());
    auto first = LoadAndWait(ads, AdFormat::Interstitial);
    auto second = LoadAndWait(ads, AdFormat::Interstitial);
    ads.Show(first);
    // The first ad still covers the game, so this show is refused. It must not spend the second
    // ad, which is checked at the end.
    ads.Show(second);
    ASSERT_TRUE(StepUntil(engine, [&] { return log.TypesOf(second).size() == 2; }));
    EXPECT_EQ(log.TypesOf(second), (std::vector{Type::Loaded, Type::FailedToShow}));
    EXPECT_TRUE(ads.IsLoaded(second)) << "a failed show leaves the ad for later";
}

TEST_F(LocalAdNetworkTest, DestroyedAdsStayQuietAndBannersShowOnceLoaded) {
    LocalAdNetwork::Options options = Instant();
    // Long enough for Destroy to come before the load would normally finish.
    options.loadLatency = 20ms;
    LocalAdNetwork ads(engine, options);
    auto dropped = ads.Load(AdFormat::Interstitial, "unit", log.listener());
    ads.Destroy(dropped);
    auto banner = ads.Load(AdFormat::Banner, "unit", log.listener());
    EXPECT_FALSE(ads.overlay().bannerVisible);
    ASSERT_TRUE(StepUntil(engine, [&] { return !log.TypesOf(banner).empty(); }));
    // Outlasts the 20 ms latency, and the empty frame after it runs anything posted meanwhile, so
    // an event from the destroyed ad would be in the log by the check.
    std::this_thread::sleep_for(50ms);
    engine.Step(0);
    EXPECT_TRUE(log.TypesOf(dropped).empty());
    // The banner is visible without a call to Show; Hide and Show then switch it off and on
    // without another load.
    EXPECT_TRUE(ads.overlay().bannerVisible);
    ads.Hide(banner);
    EXPECT_FALSE(ads.overlay().bannerVisible);
    ads.Show(banner);
    EXPECT_TRUE(ads.overlay().bannerVisible);
}

TEST_F(LocalAdNetworkTest, GoingAwayWhileAnAdIsShownGivesTheGameBack) {
    {
        // The network is destroyed at the end of this block with its ad still open, and its
        // destructor has to restore the time scale and unblock input.
        LocalAdNetwork ads(engine, Instant());
        ads.Show(LoadAndWait(ads, AdFormat::Interstitial));
        ASSERT_EQ(engine.time().timeScale(), 0);
    }
    EXPECT_EQ(engine.time().timeScale(), 1);
    EXPECT_FALSE(engine.input().blocked());
    engine.Step(5);  // the queued overlay check must not touch the gone network
}

TEST_F(LocalAdNetworkTest, TheCloseControlComesAMomentAfterTheAdAndATapOnItEndsItWithoutReward) {
    LocalAdNetwork ads(engine, Instant());
    auto ad = LoadAndWait(ads, AdFormat::Rewarded);
    ads.Show(ad);
    const Rect close = AdOverlayState::CloseControlRect(static_cast<float>(Screen::width()),
                                                        static_cast<float>(Screen::height()));
    const Vec2 onClose{close.x + close.width / 2, close.y + close.height / 2};
    EXPECT_FALSE(ads.overlay().closeShown);
    // Tapped where the close control will be but before it is there, so the tap has to be
    // swallowed and not kept for later.
    engine.input().QueueTap(onClose);
    engine.Step(0.5f);
    EXPECT_TRUE(ads.overlay().fullScreenShown) << "no close control yet";
    EXPECT_FALSE(ads.overlay().closeShown);

    // Brings the ad's time to exactly kSecondsUntilClose, counting the half second already
    // stepped; the control must be there at that moment.
    engine.Step(static_cast<float>(LocalAdNetwork::kSecondsUntilClose) - 0.5f);
    EXPECT_TRUE(ads.overlay().closeShown);
    engine.input().QueueTap({Screen::width() / 2.0f, Screen::height() / 2.0f});
    engine.Step(0);
    EXPECT_TRUE(ads.overlay().fullScreenShown) << "the rest of the cover swallows taps";
    engine.input().QueueTap(onClose);
    // A frame of zero length handles the tap without moving the countdown, so it is the tap that
    // ends the ad and not its running out.
    engine.Step(0);
    EXPECT_FALSE(ads.overlay().fullScreenShown);
    EXPECT_FALSE(engine.input().blocked());
    EXPECT_EQ(engine.time().timeScale(), 1);

    ASSERT_TRUE(StepUntil(engine, [&] { return log.TypesOf(ad).size() == 3; }));
    for (int i = 0; i < 5; ++i) engine.Step(1);  // nothing late either
    EXPECT_EQ(log.TypesOf(ad), (std::vector{Type::Loaded, Type::Opened, Type::Closed}));
}
