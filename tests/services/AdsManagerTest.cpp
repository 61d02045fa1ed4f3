/*
 * Checks the facade that picks a ready source, runs the caller's callbacks and keeps interstitials
 * apart in time. For an interstitial, the close callback runs when the ad ends, fails to show or
 * isn't available, and the play callback when the pacing gate is still shut. Tests load or fail
 * units by hand, make a request, and then look at shows, views and new requests. Stepping the
 * clock past the pacing opens the gate again.
 */
#include <gtest/gtest.h>

#include "services/AdsFixture.h"
#include "services/_DataFirebaseRemoteConfig.h"

using Format = platform::AdFormat;
using Type = platform::AdEvent::Type;

namespace {
// Which of the interstitial request's two callbacks ran, in order.
struct InterCall {
    // Text is added at each call, so a callback that ran twice would show as "close close ".
    std::string ran;
    void Request(_AdsManager& ads) {
        // Both callbacks hold this object's address and may run on a later event, so it has to
        // outlive the request.
        ads.ShowInter([this] { ran += "close "; }, [this] { ran += "play "; });
    }
};
}  // namespace

TEST(AdsManagerTest, WithNoInterstitialReadyTheCloseRunsAtOnceAndTheFirstSourceReloads) {
    AdsScene game;
    game.Emit(Format::Interstitial, "a/inter", Type::FailedToLoad);
    // B has an ad that can fail only because A's failure made it request one.
    game.Emit(Format::Interstitial, "b/inter", Type::FailedToLoad);
    InterCall call;
    call.Request(*game.ads);
    EXPECT_EQ(call.ran, "close ");
    // The first request dates from the start of the scene and the second is the reload.
    EXPECT_EQ(game.Requests("a/inter"), 2);
    EXPECT_TRUE(game.network().shows.empty());
}

TEST(AdsManagerTest, TheFirstReadySourceShowsAndASecondSourceCloseReloadsTheFirst) {
    struct Case {
        bool aReady, bReady;
        const char* shown;
    };
    for (const Case& c : {Case{true, true, "a/inter"}, Case{false, true, "b/inter"}}) {
        // A new scene for each case, so that requests and pacing don't carry over.
        AdsScene game;
        game.Emit(Format::Interstitial, "a/inter", c.aReady ? Type::Loaded : Type::FailedToLoad);
        if (c.bReady) {
            // When A loaded, B was not asked for anything and must be told to load. When A failed,
            // B already has a request out.
            if (!game.Latest(Format::Interstitial, "b/inter")) game.ads->listAdsInGame()[1]->LoadInter();
            game.Load(Format::Interstitial, "b/inter");
        }
        const int aRequests = game.Requests("a/inter"), bRequests = game.Requests("b/inter");
        InterCall call;
        call.Request(*game.ads);
        ASSERT_EQ(game.network().shows.size(), 1u) << c.shown;
        // Compared before the close, because the reload of A makes a newer ad and Latest would
        // then return that one.
        EXPECT_EQ(game.network().shows[0], game.Latest(Format::Interstitial, c.shown));
        EXPECT_EQ(call.ran, "");
        game.Emit(Format::Interstitial, c.shown, Type::Closed);
        EXPECT_EQ(call.ran, "close ");
        EXPECT_EQ(game.Requests("a/inter"), aRequests + 1) << c.shown << ": the first source reloads";
        // B doesn't reload even after its own ad was shown, as loading starts again with A.
        EXPECT_EQ(game.Requests("b/inter"), bRequests) << c.shown;
    }
}

TEST(AdsManagerTest, AClosedInterstitialCountsItsViewAndClosesTheGateForItsPacing) {
    AdsScene game;
    game.Load(Format::Interstitial, "a/inter");
    InterCall first;
    first.Request(*game.ads);
    game.Emit(Format::Interstitial, "a/inter", Type::Closed);
    EXPECT_EQ(game.AdViews(), 1);

    // With the reloaded ad ready, the refusal below can only come from the pacing.
    game.Load(Format::Interstitial, "a/inter");
    InterCall paced;
    paced.Request(*game.ads);
    EXPECT_EQ(paced.ran, "play ");
    EXPECT_EQ(game.network().shows.size(), 1u);
    // Half a second past the interval, so the result doesn't hang on the exact moment the gate
    // opens.
    game.board.harness.StepSeconds(_DataFirebaseRemoteConfig::kDefaultInterFrequency + 0.5);
    InterCall later;
    later.Request(*game.ads);
    EXPECT_EQ(game.network().shows.size(), 2u);
}

TEST(AdsManagerTest, AnInterstitialThatFailsToShowEndsTheRequestWithoutAViewOrPacing) {
    AdsScene game;
    game.Load(Format::Interstitial, "a/inter");
    InterCall call;
    call.Request(*game.ads);
    // Counted after the show, so the one extra request belongs to the failure.
    const int requests = game.Requests("a/inter");
    game.Emit(Format::Interstitial, "a/inter", Type::FailedToShow);
    EXPECT_EQ(call.ran, "close ");
    EXPECT_EQ(game.AdViews(), 0);
    EXPECT_EQ(game.Requests("a/inter"), requests + 1) << "the source reloads";

    // The reload hasn't arrived, so no ad is ready. An open gate then answers with close, while a
    // shut one would answer with play.
    InterCall next;
    next.Request(*game.ads);
    EXPECT_EQ(next.ran, "close ") << "the gate stayed open";
}

TEST(AdsManagerTest, AVideoRequestWithNothingReadyRunsNothingAndTheNextPressShowsTheLoadedOne) {
    AdsScene game;
    int rewards = 0;
    game.ads->ShowVideo([&] { ++rewards; });
    EXPECT_TRUE(game.network().shows.empty());
    game.Load(Format::Rewarded, "a/video");
    game.ads->ShowVideo([&] { ++rewards; });
    game.Emit(Format::Rewarded, "a/video", Type::RewardEarned);
    // A count of 2 would mean that the first request's callback had been kept and paid out later.
    EXPECT_EQ(rewards, 1);
}

TEST(AdsManagerTest, EveryBannerRequestIsReported) {
    AdsScene game;
    // The game's own facade may have reported banners already, so the test counts from here.
    const int before = game.Events("ad_banner_show");
    game.ads->ShowBanner();
    game.ads->ShowBanner();
    EXPECT_EQ(game.Events("ad_banner_show"), before + 2);
    const auto* banner = game.network().Find(game.Latest(Format::Banner, "a/banner"));
    // Find gives a pointer, so it is checked before use.
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->hidden);
}

TEST(AdsManagerTest, AClosedRewardedVideoKeepsInterstitialsAwayForItsPacing) {
    AdsScene game;
    game.Load(Format::Interstitial, "a/inter");
    game.Load(Format::Rewarded, "a/video");
    // No reward is raised in this test, so the close alone must shut the gate. The interstitial is
    // ready all along.
    game.ads->ShowVideo([] {});
    game.Emit(Format::Rewarded, "a/video", Type::Closed);
    InterCall paced;
    paced.Request(*game.ads);
    EXPECT_EQ(paced.ran, "play ");
    // The wait after a video has its own constant, apart from the one between two interstitials.
    game.board.harness.StepSeconds(_DataFirebaseRemoteConfig::kDefaultInterVideoFrequency + 0.5);
    InterCall later;
    later.Request(*game.ads);
    EXPECT_EQ(game.network().shows.size(), 2u) << "the video, then the interstitial";
}
