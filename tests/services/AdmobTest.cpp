/*
 * Checks how the two ad sources request their units, stand in for each other and pass on the
 * network's events. AdsScene has already made the network ready, and source A, the front of the
 * list, has one request out for each unit. Tests raise events by hand and count requests per unit,
 * since each new ad object is one request. Time moves only with the harness, so the waits can be
 * measured closely.
 */
#include <gtest/gtest.h>

#include "services/AdsFixture.h"
#include "services/_Admob.h"

using Format = platform::AdFormat;
using Type = platform::AdEvent::Type;

TEST(AdmobTest, OnlyTheFirstSourceRequestsItsUnitsOnceTheNetworkIsReady) {
    AdsScene game;
    EXPECT_EQ(game.network().mediationConsent, std::optional<bool>(true));
    ASSERT_TRUE(game.network().requestConfiguration);
    EXPECT_EQ(game.network().requestConfiguration->tagForChildDirectedTreatment, -1);
    for (const char* unit : {"a/banner", "a/inter", "a/video"}) EXPECT_EQ(game.Requests(unit), 1) << unit;
    // Source B stays idle until A fails, so a working A costs no second request.
    for (const char* unit : {"b/banner", "b/inter", "b/video"}) EXPECT_EQ(game.Requests(unit), 0) << unit;
}

TEST(AdmobTest, InTestModeBothSourcesUseTheTestUnits) {
    AdsScene game(true);
    const _IDAds test = _Admob::IdTest();
    // The unchecked cast relies on every entry of the list being an _Admob.
    for (const auto& source : game.ads->listAdsInGame())
        EXPECT_EQ(static_cast<const _Admob&>(*source).idAds().IdInter, test.IdInter);
    // Both sources share this unit in test mode, so a count of 1 also shows that B hasn't
    // requested.
    EXPECT_EQ(game.Requests(test.IdVideo), 1);
    EXPECT_TRUE(platform::Log::IsEnabled());
}

TEST(AdmobTest, AFailedInterstitialFallsBackToTheSecondSourceAndIsReportedOnlyWhenThatFailsToo) {
    AdsScene game;
    game.Emit(Format::Interstitial, "a/inter", Type::FailedToLoad);
    EXPECT_EQ(game.Requests("b/inter"), 1);
    EXPECT_EQ(game.Events("ad_inter_load"), 0);
    game.Emit(Format::Interstitial, "b/inter", Type::FailedToLoad);
    EXPECT_EQ(game.Events("ad_inter_load"), 1);
    EXPECT_EQ(game.LastInterLoad(), "false");
    EXPECT_EQ(game.Requests("a/inter"), 1) << "no timed retry";

    // No new request was made, so this raises Loaded on the same ad object that failed before. The
    // late success is reported as well.
    game.Load(Format::Interstitial, "b/inter");
    EXPECT_EQ(game.LastInterLoad(), "true");
}

TEST(AdmobTest, AFailedVideoLoadsOnTheSecondSourceAtOnceThenAfterItsRetryWait) {
    AdsScene game;
    game.Emit(Format::Rewarded, "a/video", Type::FailedToLoad);
    EXPECT_EQ(game.Requests("b/video"), 1) << "B had none: at once";
    game.Emit(Format::Rewarded, "b/video", Type::FailedToLoad);
    EXPECT_EQ(game.Requests("b/video"), 1) << "B has no fallback";

    // B now holds a video that hasn't loaded, so this second failure of A starts a wait instead of
    // a request.
    game.Emit(Format::Rewarded, "a/video", Type::FailedToLoad);
    // The wait is about three seconds: no request after 2.9, one after 3.1.
    game.board.harness.StepSeconds(2.9);
    EXPECT_EQ(game.Requests("b/video"), 1) << "B has a video not loaded: it waits";
    game.board.harness.StepSeconds(0.2);
    EXPECT_EQ(game.Requests("b/video"), 2);
}

TEST(AdmobTest, LoadVideoTwiceWhileWaitingMakesOneRequestAfterTheWait) {
    AdsScene game;
    _IAdsable& first = *game.ads->listAdsInGame().front();
    // The video requested at the start is still loading, so this call waits too.
    first.LoadVideo();
    game.board.harness.StepSeconds(1);
    first.LoadVideo();
    // At 2.95 seconds nothing has been sent, and at 3.05 the request is out, so the wait runs from
    // the first call. A second wait would have ended at about 4 seconds, which the last step
    // covers.
    game.board.harness.StepSeconds(1.95);
    EXPECT_EQ(game.Requests("a/video"), 1);
    game.board.harness.StepSeconds(0.1);
    EXPECT_EQ(game.Requests("a/video"), 2);
    game.board.harness.StepSeconds(3);
    EXPECT_EQ(game.Requests("a/video"), 2);
}

TEST(AdmobTest, RewardAndCloseHandlersRunInTheOrderTheNetworkRaisedThem) {
    AdsScene game;
    game.Load(Format::Rewarded, "a/video");
    std::string order;
    _IAdsable& first = *game.ads->listAdsInGame().front();
    // The callbacks are passed as open, close, reward, but must run in the order of the events
    // below.
    first.ShowVideo([&] { order += "open "; }, [&] { order += "close "; }, [&] { order += "reward "; });
    game.Emit(Format::Rewarded, "a/video", Type::Opened);
    game.Emit(Format::Rewarded, "a/video", Type::RewardEarned);
    game.Emit(Format::Rewarded, "a/video", Type::Closed);
    EXPECT_EQ(order, "open reward close ");
}

TEST(AdmobTest, AVideoClosedBeforeItsRewardKeepsTheRewardForTheNextShowToReplace) {
    AdsScene game;
    _IAdsable& first = *game.ads->listAdsInGame().front();
    game.Load(Format::Rewarded, "a/video");
    int oldRewards = 0, newRewards = 0;
    // The close callback is left empty, and closing the video has to cope with that.
    first.ShowVideo([] {}, {}, [&] { ++oldRewards; });
    game.Emit(Format::Rewarded, "a/video", Type::Closed);
    EXPECT_EQ(oldRewards, 0);

    game.board.harness.StepSeconds(3.1);  // the close reloads after the retry wait
    // Loaded goes to the newest ad, so the reload must have happened first or the closed one would
    // get the event.
    game.Load(Format::Rewarded, "a/video");
    first.ShowVideo([&] { ++newRewards; });
    game.Emit(Format::Rewarded, "a/video", Type::RewardEarned);
    // If both rewards were kept, the old counter would rise here too.
    EXPECT_EQ(oldRewards, 0);
    EXPECT_EQ(newRewards, 1);
}
