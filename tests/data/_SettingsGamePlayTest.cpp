/*
 * Steps the settings component through game time by hand and checks when it lets an interstitial
 * show, how remote values replace its defaults, how the shop video countdown runs and which
 * component the static instance returns. Advance() moves the clock and runs one frame; the first
 * call starts the component, which then waits for the remote config. RemoteAnswers() completes
 * that wait without moving the clock. The component works on the fixture's own _DataInGame and
 * _DataPopupRate, so tests set the level on one and read the rating threshold from the other.
 */
#include "data/_SettingsGamePlay.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/_DataInGame.h"
#include "data/_DataPopupRate.h"
#include "platform/di/Installer.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/TestServices.h"
#include "services/_FirebaseLogEvent.h"
#include "services/_FirebaseRemoteConfig.h"
#include "support/TempDataFolder.h"

using Status = platform::RemoteConfigPort::DependencyStatus;
using Outcome = platform::RemoteConfigPort::FetchOutcome;

namespace {
class RemoteServicesInstaller : public platform::Installer {
public:
    explicit RemoteServicesInstaller(_DataInGame& dataInGame) : dataInGame_(dataInGame) {}
    void InstallBindings() override {
        container().Bind<_DataInGame>().FromInstance(dataInGame_);
        container().Bind<_FirebaseLogEvent>();
        container().Bind<_FirebaseRemoteConfig>().NonLazy();
    }

private:
    _DataInGame& dataInGame_;
};

class SettingsGamePlayTest : public ::testing::Test {
protected:
    SettingsGamePlayTest() {
        context.AddInstaller(installer);
        context.Run([&](platform::SceneContext& c) {
            settings = c.scene().CreateObject("settings")->AddComponent<_SettingsGamePlay>();
            settings->SetDesignerAssets(dataPopupRate);
            c.BindSceneComponent(*settings);
        });
    }

    // The remote start-up settles with these values, and the settings component takes them.
    void RemoteAnswers(std::map<std::string, std::string> values) {
        // The values go in before the three start-up steps complete. Advance(0) then runs a frame
        // at the same game time, so a mark set right afterwards counts from the time of the
        // answer.
        services.remoteConfig.values = std::move(values);
        services.remoteConfig.CompleteFix(Status::Available);
        services.remoteConfig.CompleteFetch(Outcome::Success);
        services.remoteConfig.CompleteActivate();
        Advance(0);
    }
    void Advance(float seconds) { engine.Step(seconds); }
    double Now() { return engine.time().time(); }

    TempDataFolder folder;
    platform::Engine engine;
    platform::TestServices services{engine};
    _DataInitGame dataInitGame;
    _DataInGame dataInGame{dataInitGame};
    _DataPopupRate dataPopupRate{11, 4};
    RemoteServicesInstaller installer{dataInGame};
    platform::SceneContext context{engine.scene()};
    _SettingsGamePlay* settings = nullptr;
};
}  // namespace

// The gate needs three things at once: game time strictly past the interstitial mark, strictly
// past the video mark, and the level reached. Each mark is the closing time plus its interval, so
// an interstitial closed at 100 blocks until 100 + 20 = 120, and the check at exactly 120 still
// refuses.
TEST_F(SettingsGamePlayTest, InterstitialGateFollowsThePacingMarksAndTheLevelReached) {
    EXPECT_EQ(settings->dataFireBaseRemoteConfig(), (_DataFirebaseRemoteConfig{20, 20, 5, 3, 60}))
        << "defaults before the component starts";
    EXPECT_FALSE(settings->IsShowInterCheckFrequency()) << "game time 0 is not past the mark at 0";
    EXPECT_FALSE(settings->IsShowInterCheckInterVideoFrequency());

    enum class Closes { Nothing, Interstitial, Video };
    struct Case {
        float advance;  // seconds of game time before the check
        Closes closes;  // what closes at that moment, before the check
        int maxLevel;   // highest level reached by then
        bool expected;
    };
    // No remote answer comes: intervals 20 and 20, interstitials from level 5.
    const Case cases[] = {
        {0.5f, Closes::Nothing, 4, false},        // t 0.5: level 4 is below 5
        {0.0f, Closes::Nothing, 5, true},         // level 5 reached
        {99.5f, Closes::Interstitial, 5, false},  // t 100: blocked until past 120
        {20.0f, Closes::Nothing, 5, false},       // t 120: not strictly past
        {0.25f, Closes::Nothing, 5, true},        // t 120.25
        {9.75f, Closes::Video, 5, false},         // t 130: blocked until past 150
        {19.75f, Closes::Nothing, 5, false},      // t 149.75
        {0.25f, Closes::Nothing, 5, false},       // t 150
        {0.25f, Closes::Nothing, 5, true},        // t 150.25
        {0.0f, Closes::Interstitial, 5, false},   // the interstitial mark moves to 170.25
        {20.5f, Closes::Nothing, 5, true},        // t 170.75
    };
    // The rows share one component and one clock, so each depends on those before it and their
    // order must stay. The times are multiples of a quarter second, which binary floating point
    // holds exactly, so the checks right on 120 and 150 are reliable.
    for (const Case& c : cases) {
        Advance(c.advance);
        if (c.closes == Closes::Interstitial) settings->UpdateTimeInterCheckFrequency();
        if (c.closes == Closes::Video) settings->UpdateTimeInterToVideoFrequency();
        dataInGame.set_numCurrentLevel(c.maxLevel);
        EXPECT_EQ(settings->IsShowInterWhenCheckConditionFrequency(), c.expected) << "at game time " << Now();
    }
}

TEST_F(SettingsGamePlayTest, RemoteAnswerReplacesTheDefaultsAndTheSharedRatingThreshold) {
    Advance(0.5f);  // starts the component, which waits for the remote answer
    EXPECT_EQ(dataPopupRate.numLevelStartShowRate, 11) << "the designer value holds until the answer";
    // The clock at 0.5 is past both marks at 0, so only the level, 3 against the default 5, closes
    // the gate here.
    dataInGame.set_numCurrentLevel(3);
    EXPECT_FALSE(settings->IsShowInterWhenCheckConditionFrequency());

    RemoteAnswers({{"inter_frequency", "30"},
                   {"inter_video_frequency", "15"},
                   {"first_time_show_inter", "3"},
                   {"rate_show", "7"},
                   {"shop_video_reward_cooldown", "120"}});
    EXPECT_EQ(settings->dataFireBaseRemoteConfig(), (_DataFirebaseRemoteConfig{30, 15, 3, 7, 120}));
    EXPECT_EQ(dataPopupRate.numLevelStartShowRate, 7);
    EXPECT_EQ(dataPopupRate.distanceLevelShowRate, 4);
    EXPECT_TRUE(settings->IsShowInterWhenCheckConditionFrequency()) << "level 3 is enough now";

    settings->UpdateTimeInterCheckFrequency();  // at 0.5 s: blocked until past 30.5
    // This lands on exactly 30.5, the mark itself. With the default interval of 20 the gate would
    // already be open after 20.5, so the refusal also shows that the remote 30 is in use.
    Advance(30.0f);
    EXPECT_FALSE(settings->IsShowInterWhenCheckConditionFrequency());
    Advance(0.25f);
    EXPECT_TRUE(settings->IsShowInterWhenCheckConditionFrequency());
}

TEST_F(SettingsGamePlayTest, ShopVideoCooldownCountsDownOncePerSecond) {
    Advance(0.5f);
    settings->CountdownTimeInVideoShop();
    EXPECT_EQ(settings->timeCountdownVideoInShop(), 60) << "the full length at once";
    Advance(1.0f);
    EXPECT_EQ(settings->timeCountdownVideoInShop(), 59);
    for (int second = 0; second < 29; ++second) Advance(1.0f);
    EXPECT_EQ(settings->timeCountdownVideoInShop(), 30);

    // Restarting at 30 must replace the running countdown: if both kept counting, the value would
    // drop by 2 each second and read 58 instead of 59 after the first.
    settings->CountdownTimeInVideoShop();  // a second payout while counting
    EXPECT_EQ(settings->timeCountdownVideoInShop(), 60);
    for (int second = 1; second <= 60; ++second) {
        Advance(1.0f);
        ASSERT_EQ(settings->timeCountdownVideoInShop(), 60 - second) << "one countdown, not two";
    }
    // More time after zero must not push the value below it, and the finished countdown must leave
    // no sequence running.
    Advance(5.0f);
    EXPECT_EQ(settings->timeCountdownVideoInShop(), 0);
    EXPECT_EQ(engine.sequences().RunningCount(), 0u);
}

class SettingsGamePlayShortCooldownTest : public SettingsGamePlayTest,
                                          public ::testing::WithParamInterface<int> {};

TEST_P(SettingsGamePlayShortCooldownTest, SetsItsValueAndWaitsNothing) {
    Advance(0.5f);
    // The other four values equal the defaults, so only the cooldown differs. A length of 0 or -5
    // is stored as it stands and no countdown starts.
    RemoteAnswers({{"inter_frequency", "20"},
                   {"inter_video_frequency", "20"},
                   {"first_time_show_inter", "5"},
                   {"rate_show", "3"},
                   {"shop_video_reward_cooldown", std::to_string(GetParam())}});
    settings->CountdownTimeInVideoShop();
    EXPECT_EQ(settings->timeCountdownVideoInShop(), GetParam());
    EXPECT_EQ(engine.sequences().RunningCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(ZeroOrLess, SettingsGamePlayShortCooldownTest, ::testing::Values(0, -5),
                         [](const auto& info) {
                             // GoogleTest does not accept a minus sign in a parameter name, so -5
                             // becomes Minus5.
                             return info.param < 0 ? "Minus" + std::to_string(-info.param) : std::to_string(info.param);
                         });

TEST_F(SettingsGamePlayTest, InstanceIsTheSceneComponentAndFollowsAReplacement) {
    EXPECT_EQ(_SettingsGamePlay::instance(), settings);
    // The settings pointer is dead after this. The replacement is neither bound nor stepped, yet
    // instance() returns it at once, so adding the component to the scene is enough to register
    // it.
    engine.scene().Destroy(&settings->gameObject());
    Advance(0);
    EXPECT_EQ(_SettingsGamePlay::instance(), nullptr);
    auto* replacement = engine.scene().CreateObject("settings again")->AddComponent<_SettingsGamePlay>();
    EXPECT_EQ(_SettingsGamePlay::instance(), replacement);
}
