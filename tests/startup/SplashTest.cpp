/*
 * Plays the splash inside the real game scene, frame by frame, and watches whether it is shown,
 * how opaque its image is and which popups were requested. Normally the splash waits for the
 * remote settings or its time limit, fades for a second and switches itself off; a readable launch
 * gift opens a popup instead. Launch data and service states are set before Start, because the
 * splash acts on them from its first frames. The last tests follow the social SDK from
 * initialisation to the report of activation.
 */
#include "startup/_Splash.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/backend/HeadlessHarness.h"
#include "platform/core/Log.h"
#include "platform/engine/ui/Image.h"
#include "popups/_PopupInGame.h"
#include "popups/_PopupOpenGiftNoti.h"
#include "startup/GameSceneFixture.h"
#include "support/CaseName.h"

namespace {
using Outcome = platform::RemoteConfigPort::FetchOutcome;
using Status = platform::RemoteConfigPort::DependencyStatus;

// The game's scene from its first frame, with the splash taken before it can go.
class SplashTest : public GameSceneFixture {
protected:
    void Start(int maxWait = 3) {
        StartGame();
        splash = game->scene().FindObjectOfType<_Splash>();
        ASSERT_NE(splash, nullptr);
        // The limit is replaced after the scene is built but before its first frame, so the splash
        // never runs with the designer's value.
        splash->_numMaxTimeWaitSplash = maxWait;
        image = splash->gameObject().GetComponentInChildren<platform::Image>();
        ASSERT_NE(image, nullptr);
        harness.StepFrame();  // components start
    }
    void SettleRemote() {
        services.remoteConfig.CompleteFix(Status::Available);
        services.remoteConfig.CompleteFetch(Outcome::Success);
        services.remoteConfig.CompleteActivate();
    }
    // The splash leaves by being deactivated, so the pointer can still be read afterwards.
    bool shown() const { return splash->gameObject().activeSelf(); }
    float alpha() const { return image->color().a; }
    const std::vector<_TypePopup>& popups() { return game->container().Resolve<_PopupInGame>().listPopupRequested(); }

    platform::HeadlessHarness harness{engine};
    _Splash* splash = nullptr;
    platform::Image* image = nullptr;
};

TEST_F(SplashTest, FadesForOneSecondOnceTheRemoteSettingsHaveSettled) {
    Start();
    harness.StepSeconds(0.4);
    EXPECT_TRUE(shown());
    EXPECT_EQ(alpha(), 1.0f);
    SettleRemote();
    harness.StepFrames(2);  // seen at the next frame; the fade begins at that frame's end
    // About halfway through the fade. The wide band only asks that the image is neither opaque nor
    // gone, whatever the exact curve.
    harness.StepSeconds(0.5);
    EXPECT_GT(alpha(), 0.05f);
    EXPECT_LT(alpha(), 0.95f);
    EXPECT_TRUE(shown());
    // Brings the total to 1.05 seconds, just past the one-second fade.
    harness.StepSeconds(0.55);
    EXPECT_FALSE(shown());
    EXPECT_TRUE(popups().empty());
}

TEST_F(SplashTest, WithoutARemoteAnswerWaitsNoLongerThanItsLimit) {
    Start(3);
    // Just short of the limit of 3. The next step makes 3.2, so the fade has begun, and the last
    // makes 4.2, past the limit plus the fade.
    harness.StepSeconds(2.9);
    EXPECT_EQ(alpha(), 1.0f);
    harness.StepSeconds(0.3);
    EXPECT_LT(alpha(), 1.0f);
    harness.StepSeconds(1.0);
    EXPECT_FALSE(shown());
}

TEST_F(SplashTest, ALimitOfZeroDoesNotWaitAtAll) {
    Start(0);
    // Leaves room for the fade alone; any real waiting would keep the splash visible here.
    harness.StepSeconds(1.05);
    EXPECT_FALSE(shown());
}

TEST_F(SplashTest, GameTimeStandsStillWhileTheSocialSdkHidesTheGame) {
    Start(3);
    ASSERT_TRUE(services.social.SetGameShown(false));
    // Longer than the limit of 3, yet nothing fades: hidden time does not count. Once the game is
    // shown again the full wait is still ahead, so 2.9 seconds change nothing and 4.2 are enough.
    harness.StepSeconds(5);
    EXPECT_EQ(alpha(), 1.0f);
    ASSERT_TRUE(services.social.SetGameShown(true));
    harness.StepSeconds(2.9);
    EXPECT_EQ(alpha(), 1.0f);
    harness.StepSeconds(1.3);
    EXPECT_FALSE(shown());
}

TEST_F(SplashTest, ALaunchGiftOpensItsPopupAndTheSplashGoes800MillisecondsLater) {
    services.activity.intentExtras["test"] = R"({"indexTypeGift": 3, "valueGift": 250})";
    Start(0);
    harness.StepFrame();
    EXPECT_EQ(popups(), std::vector<_TypePopup>{_TypePopup::OpenGiftNoti});
    platform::GameObject* popup = game->container().Resolve<_PopupInGame>().FindPopup(_TypePopup::OpenGiftNoti);
    ASSERT_NE(popup, nullptr);
    const auto& gift = popup->GetComponent<_PopupOpenGiftNoti>()->dataGiftNoti();
    ASSERT_TRUE(gift.has_value());
    EXPECT_EQ(gift->indexTypeGift, 3);
    EXPECT_EQ(gift->valueGift, 250);
    // Still there at 0.7 seconds and gone at 0.85, which brackets the 800 milliseconds. The normal
    // one-second fade would not be over by then, so this also shows that the gift takes a
    // different way out.
    harness.StepSeconds(0.7);
    EXPECT_TRUE(shown());
    harness.StepSeconds(0.15);
    EXPECT_FALSE(shown());
}

class SplashBadGiftTest : public SplashTest, public ::testing::WithParamInterface<const char*> {};

// Covers text that is not JSON, a number given as a string, and an array where an object is
// expected. Each must lead to the ordinary fade with no popup.
TEST_P(SplashBadGiftTest, ALaunchGiftThatCannotBeReadStartsTheGameNormally) {
    services.activity.intentExtras["test"] = GetParam();
    Start(0);
    harness.StepSeconds(1.05);
    EXPECT_FALSE(shown());
    EXPECT_TRUE(popups().empty());
}

// The generator builds names from the texts, because GoogleTest accepts only letters, digits and
// underscores in them.
INSTANTIATE_TEST_SUITE_P(Texts, SplashBadGiftTest,
                         ::testing::Values("", "not json", R"({"indexTypeGift": "3"})", "[1, 2]"),
                         [](const auto& info) { return CaseName(info.param); });

TEST_F(SplashTest, AnIntentThatCannotBeReadStartsTheGameNormally) {
    services.activity.intentError = "no current activity";
    platform::Log::StartRecording();
    Start(0);
    harness.StepSeconds(1.05);
    const std::vector<std::string> lines = platform::Log::StopRecording();
    EXPECT_FALSE(shown());
    EXPECT_TRUE(popups().empty());
    // Counted instead of comparing the whole log, since starting the game may record other lines
    // too.
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "[warning] launch gift: the launch intent could not be read (no current activity)"),
              1)
        << ::testing::PrintToString(lines);
}

TEST_F(SplashTest, AFailedSocialSdkStartReportsNoActivation) {
    Start();
    EXPECT_EQ(services.social.initializeCount, 1);
    // Recording starts after the game is up, so the log holds just what the failed initialisation
    // writes and can be compared as a whole.
    platform::Log::StartRecording();
    services.social.CompleteInitialize(false);
    const std::vector<std::string> lines = platform::Log::StopRecording();
    EXPECT_EQ(services.social.activateCount, 0);
    EXPECT_EQ(lines, std::vector<std::string>{"[warning] social SDK: initialisation failed; the game goes on without it"});
}

TEST_F(SplashTest, ASocialSdkStartedAlreadyIsOnlyToldOfTheActivation) {
    // Set before Start, so the splash finds the SDK ready, skips initialisation and reports the
    // activation straight away.
    services.social.initialized = true;
    Start();
    EXPECT_EQ(services.social.initializeCount, 0);
    EXPECT_EQ(services.social.activateCount, 1);
}

TEST_F(SplashTest, InitialisedLaterReportsTheActivationThen) {
    Start();
    // The activation is reported from within this answer; no further frame is needed.
    services.social.CompleteInitialize(true);
    EXPECT_EQ(services.social.activateCount, 1);
}
}  // namespace
