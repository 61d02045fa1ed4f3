/*
 * Runs the whole game scene on the desktop services and follows a JSON file in the data folder
 * through the remote-config reader to the settings component, the rating asset and the analytics
 * file. Each test prepares the folder first and then calls StartAndSettle, because the file is
 * fetched during the start. That helper steps the engine until the reader has left WaitingConfig,
 * after which the results can be compared.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "data/_SettingsGamePlay.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/DesktopServices.h"
#include "platform/sdk/LocalAnalytics.h"
#include "platform/sdk/LocalRemoteConfig.h"
#include "platform/sdk/StepUntil.h"
#include "services/_FirebaseLogEvent.h"
#include "services/_FirebaseRemoteConfig.h"
#include "startup/GameScene.h"
#include "startup/_GameInstaller.h"
#include "support/TempDataFolder.h"

using State = _FirebaseRemoteConfig::StateRemoteConfig;

namespace {
// The whole game scene on the desktop services, with the data folder's files.
class RemoteSettingsSceneTest : public ::testing::Test {
protected:
    void WriteRemoteConfig(const std::string& json) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the game opens it.
        std::ofstream(folder.path() / platform::LocalRemoteConfig::kFileName) << json;
    }

    // Starts the game and steps frames until the remote start-up has settled.
    void StartAndSettle() {
        platform::DesktopServices::Options options;
        options.dataFolder = folder.path();
        // Without a simulated delay the wait in StepUntil stays short.
        options.remoteFetchTime = std::chrono::milliseconds(0);
        services = std::make_unique<platform::DesktopServices>(engine, std::move(options));
        game = std::make_unique<GameScene>(engine);
        game->Start();
        ASSERT_TRUE(game->container().HasInstance<_FirebaseRemoteConfig>()) << "made right after installation";
        ASSERT_TRUE(game->container().HasInstance<_FirebaseLogEvent>());
        _FirebaseRemoteConfig& reader = game->container().Resolve<_FirebaseRemoteConfig>();
        // Leaving WaitingConfig can mean Complete or Fail, so the wait also ends when the fetch
        // fails. Each test then checks which of the two it got.
        ASSERT_TRUE(StepUntil(engine, [&] { return reader.stateRemoteConfig() != State::WaitingConfig; }));
        engine.Step(0);  // the settings component takes the record at the next update
        settings = _SettingsGamePlay::instance();
        ASSERT_NE(settings, nullptr);
    }

    State state() { return game->container().Resolve<_FirebaseRemoteConfig>().stateRemoteConfig(); }
    // Goes through the installer's own pointer and not through settings, so a matching value shows
    // that the remote number reached the object the installer holds.
    int rateThresholdOfTheInstaller() {
        return game->scene().FindObjectOfType<_GameInstaller>()->_dataPopupRate->numLevelStartShowRate;
    }
    std::string AnalyticsFile() {
        std::ifstream in(folder.path() / platform::LocalAnalytics::kFileName);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Members are destroyed in reverse order, so the folder outlasts the engine, services and game
    // that keep files in it.
    TempDataFolder folder;
    platform::Engine engine;
    std::unique_ptr<platform::DesktopServices> services;
    std::unique_ptr<GameScene> game;  // goes before the services it uses
    // Not owned. It is null until StartAndSettle has run and points at a component of the running
    // game.
    _SettingsGamePlay* settings = nullptr;
};
}  // namespace

TEST_F(RemoteSettingsSceneTest, RemoteFileTunesTheSettingsAndTheSharedRatingAsset) {
    // The numbers are written as JSON strings. They fill the record in the order listed here,
    // giving {30, 15, 3, 4, 120}; the fourth one, rate_show, is also the rating threshold checked
    // below.
    WriteRemoteConfig(R"({"inter_frequency": "30", "inter_video_frequency": "15", "first_time_show_inter": "3",
                          "rate_show": "4", "shop_video_reward_cooldown": "120"})");
    StartAndSettle();
    EXPECT_EQ(state(), State::Complete);
    EXPECT_EQ(settings->dataFireBaseRemoteConfig(), (_DataFirebaseRemoteConfig{30, 15, 3, 4, 120}));
    EXPECT_EQ(rateThresholdOfTheInstaller(), 4) << "the rating rule's asset is the settings component's";
    EXPECT_NE(AnalyticsFile().find(R"("name":"campaign_first_open")"), std::string::npos) << AnalyticsFile();
}

TEST_F(RemoteSettingsSceneTest, WithoutTheFileTheDefaultsHoldAndTheFirstOpenIsStillReported) {
    StartAndSettle();
    EXPECT_EQ(state(), State::Fail);
    EXPECT_EQ(settings->dataFireBaseRemoteConfig(), (_DataFirebaseRemoteConfig{20, 20, 5, 3, 60}));
    EXPECT_EQ(rateThresholdOfTheInstaller(), 3);
    // The report depends on the fetch having ended, not on its success.
    EXPECT_NE(AnalyticsFile().find(R"("name":"campaign_first_open")"), std::string::npos) << AnalyticsFile();
}

TEST_F(RemoteSettingsSceneTest, AFolderInPlaceOfTheFileSettlesAsAFailedFetch) {
    // A directory under the file's name exists but cannot be read as a file, which is a different
    // failure from a missing file. It must still end in Fail and not leave the reader waiting.
    std::filesystem::create_directories(folder.path() / platform::LocalRemoteConfig::kFileName / "inside");
    // Recording has to begin before the start, since the message naming the file is logged while
    // the game settles.
    platform::Log::StartRecording();
    StartAndSettle();
    EXPECT_TRUE(platform::Log::RecordedContains(platform::LocalRemoteConfig::kFileName));
    platform::Log::StopRecording();
    EXPECT_EQ(state(), State::Fail);
    EXPECT_EQ(settings->dataFireBaseRemoteConfig(), (_DataFirebaseRemoteConfig{20, 20, 5, 3, 60}));
    EXPECT_NE(AnalyticsFile().find(R"("name":"campaign_first_open")"), std::string::npos) << AnalyticsFile();
}
