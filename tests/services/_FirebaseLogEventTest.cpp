/*
 * Checks the analytics facade: which event each call sends, with which parameters, and which
 * counters and flags it keeps in the save file. Events land in the test analytics' list, where the
 * tests read, count or clear them. Counters live in the save file under the names in Keys, so a
 * test can set one directly before a call. Reloading the save file, or building a second facade
 * over it, stands for a new launch and shows what was really written to disk.
 */
#include "services/_FirebaseLogEvent.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "board/_Tutorial.h"
#include "data/_DataInGame.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/LocalAnalytics.h"
#include "platform/sdk/TestServices.h"
#include "services/_KeySaveDataEventFirebase.h"
#include "support/TempDataFolder.h"

using platform::AnalyticsEvent;
using platform::AnalyticsParameter;
using Keys = _KeySaveDataEventFirebase;
using Log = _FirebaseLogEvent;

namespace {
AnalyticsParameter Text(const char* name, const char* value) { return AnalyticsParameter::Text(name, value); }
AnalyticsParameter Integer(const char* name, int64_t value) { return AnalyticsParameter::Integer(name, value); }

// Events compared as their JSON lines, so a failure shows names, kinds and values.
std::string Line(const AnalyticsEvent& event) {
    // The last argument is the same for both sides of a comparison, so only the name and the
    // parameters can make two lines differ.
    return platform::LocalAnalytics::ToJsonLine(event.name, event.parameters, 0);
}

class FirebaseLogEventTest : public ::testing::Test {
protected:
    platform::SaveFile& store() { return platform::SaveFile::Default(); }
    // This is the recorder's own list, not a copy: clearing it also resets what Names and Count
    // report.
    std::vector<AnalyticsEvent>& events() { return services.analytics.events; }
    std::vector<std::string> Names() { return services.analytics.Names(); }

    // Members are built in this order and destroyed in reverse, so the temporary folder is in
    // place before anything else here is built and outlives it all.
    TempDataFolder folder;
    platform::Engine engine;
    platform::TestServices services{engine};
    _DataInitGame dataInitGame;
    _DataInGame dataInGame{dataInitGame};
};
}  // namespace

TEST_F(FirebaseLogEventTest, EveryEventHasItsNameParametersKindsAndTexts) {
    _FirebaseLogEvent log(dataInGame);
    // Level 10 appears in the level events and is also a multiple of five, without which
    // LogEventCampaignCompleteLevel further down would send nothing.
    dataInGame.set_numCurrentLevel(10);
    struct Case {
        std::function<void()> call;
        AnalyticsEvent expected;
    };
    // Run in order on one facade: the rating events read the count the first offer left.
    const std::vector<Case> golden = {
        {[&] { log.LogEventTutorialBegin(); }, {"tutorial_begin", {}}},
        {[&] { log.LogEventTutorialComplete(); }, {"tutorial_complete", {}}},
        {[&] { log.LogEventTutorialCompleteStepX(2); }, {"tutorial_step_2", {}}},
        {[&] { log.LogEventLevelStart(); }, {"level_start", {Integer("level_name", 10)}}},
        {[&] { log.LogEventLevelEnd(); },
         {"level_end", {Integer("level_name", 10), Text("level_result", "success")}}},
        {[&] {
             // The count is set by hand, so level_number is 3 without starting a level three
             // times.
             log.set_numPlayTimeALevel(3);
             log.LogEventLevelPlayTime();
         },
         {"level_play_time", {Integer("level_name", 10), Integer("level_number", 3)}}},
        {[&] { log.LogEventRateShow(Log::PosShowRate::PopupSettings); },
         {"rate_show", {Integer("rate_impression", 1), Text("rate_position", "PopupSettings")}}},
        {[&] { log.LogEventRateNotNow(); }, {"rate_notNow", {Integer("rate_impression", 1)}}},
        {[&] { log.LogEventRateSubmit(4); },
         {"rate_submit", {Integer("rate_impression", 1), Text("rate_star", "4")}}},
        {[&] { log.LogEventAdVideoImpress(Log::PosImpressVideo::Shop, Log::TypeReward::Coin); },
         {"ad_video_impression", {Text("ad_video_position", "Shop"), Text("ad_video_rewardType", "Coin")}}},
        {[&] { log.LogEventAdVideoShow(Log::PosImpressVideo::GamePlay, Log::TypeReward::AddTube); },
         {"ad_video_show", {Text("ad_video_position", "GamePlay"), Text("ad_video_rewardType", "AddTube")}}},
        {[&] { log.LogEventAdVideoReward(Log::PosImpressVideo::OpenGift, Log::TypeReward::SkipLevel); },
         {"ad_video_reward", {Text("ad_video_position", "OpenGift"), Text("ad_video_rewardType", "SkipLevel")}}},
        {[&] { log.LogEventAdInterLoad("true"); },
         {"ad_inter_load", {Text("ad_inter_position", "InShop"), Text("ad_inter_load_result", "true")}}},
        {[&] {
             // The load event takes its position from this setting instead of an argument. The
             // case before it relies on the initial InShop, so the two cannot change places.
             log.set_posShowInter(Log::PosShowInter::CompleteLevel);
             log.LogEventAdInterLoad("false");
         },
         {"ad_inter_load", {Text("ad_inter_position", "CompleteLevel"), Text("ad_inter_load_result", "false")}}},
        {[&] { log.LogEventAdInterShow(Log::PosShowInter::RePlay); },
         {"ad_inter_show", {Text("ad_inter_position", "RePlay")}}},
        {[&] { log.LogEventShowBanner(); }, {"ad_banner_show", {}}},
        {[&] { log.LogEventNameScreenView(_TypePopup::Shop); }, {"screen_view_shop", {}}},
        {[&] { log.LogEventScreenViewTime(_TypePopup::Settings, 42); },
         {"screen_view_time", {Text("screen_name", "settings"), Text("screen_time", "42")}}},
        {[&] { log.LogEventEconomySpend(Log::PosSpendCoin::Shop, 150); },
         {"economy_spend", {Text("economy_spend_position", "Shop"), Text("economy_spend_type", "coin"),
                            Text("economy_spend_value", "150")}}},
        {[&] { log.LogEventEconomyEarn(Log::PosEarnCoin::LevelComplete, 25); },
         {"economy_earn", {Text("economy_earn_position", "LevelComplete"), Text("economy_earn_type", "coin"),
                           Text("economy_earn_value", "25")}}},
        {[&] { log.LogEventCampaignCompleteLevel(); }, {"campaign_complete_level_10", {}}},
        {[&] { log.LogEventCampaignFirstOpen(); }, {"campaign_first_open", {}}},
    };
    for (const Case& c : golden) {
        events().clear();
        c.call();
        // Stops the test here, since reading the first event of an empty list would be undefined.
        ASSERT_EQ(events().size(), 1u) << Line(c.expected);
        EXPECT_EQ(Line(events()[0]), Line(c.expected));
    }
}

TEST_F(FirebaseLogEventTest, EnumerationsAreSentAsTheirMemberNames) {
    _FirebaseLogEvent log(dataInGame);
    const std::pair<Log::TypeReward, const char*> rewards[] = {
        {Log::TypeReward::Coin, "Coin"}, {Log::TypeReward::AddTube, "AddTube"},
        {Log::TypeReward::AddUndo, "AddUndo"}, {Log::TypeReward::Tube, "Tube"},
        {Log::TypeReward::Ball, "Ball"}, {Log::TypeReward::BackGround, "BackGround"},
        {Log::TypeReward::OpenGift, "OpenGift"}, {Log::TypeReward::SkipLevel, "SkipLevel"}};
    for (auto [reward, name] : rewards) {
        log.LogEventAdVideoReward(Log::PosImpressVideo::Shop, reward);
        // std::get throws when the value is not text, so this checks the kind of the parameter as
        // well as its content. Each lookup reads the newest event, the one just sent.
        EXPECT_EQ(std::get<std::string>(events().back().Find("ad_video_rewardType")->value), name);
    }
    const std::pair<Log::PosShowInter, const char*> inters[] = {
        {Log::PosShowInter::InShop, "InShop"}, {Log::PosShowInter::RePlay, "RePlay"},
        {Log::PosShowInter::CompleteLevel, "CompleteLevel"}};
    for (auto [pos, name] : inters) {
        log.LogEventAdInterShow(pos);
        EXPECT_EQ(std::get<std::string>(events().back().Find("ad_inter_position")->value), name);
    }
    const std::pair<Log::PosEarnCoin, const char*> earns[] = {
        {Log::PosEarnCoin::Shop, "Shop"}, {Log::PosEarnCoin::LevelComplete, "LevelComplete"},
        {Log::PosEarnCoin::Gift, "Gift"}};
    for (auto [pos, name] : earns) {
        log.LogEventEconomyEarn(pos, 1);
        EXPECT_EQ(std::get<std::string>(events().back().Find("economy_earn_position")->value), name);
    }
    log.LogEventRateShow(Log::PosShowRate::GamePlay);
    EXPECT_EQ(std::get<std::string>(events().back().Find("rate_position")->value), "GamePlay");
}

TEST_F(FirebaseLogEventTest, ScreenNamesFollowThePopupTypeAndTheRestIsGamePlay) {
    _FirebaseLogEvent log(dataInGame);
    // ThanksRate, OpenGiftNoti and ChooseLevel have no screen name of their own and fall back to
    // gamePlay.
    const std::pair<_TypePopup, const char*> screens[] = {
        {_TypePopup::LevelComplete, "levelComplete"}, {_TypePopup::Settings, "settings"},
        {_TypePopup::Rate, "rate"},                   {_TypePopup::ThanksRate, "gamePlay"},
        {_TypePopup::Shop, "shop"},                   {_TypePopup::Internet, "internetConnect"},
        {_TypePopup::OpenGiftNoti, "gamePlay"},       {_TypePopup::ChooseLevel, "gamePlay"}};
    for (auto [type, name] : screens) {
        log.LogEventNameScreenView(type);
        EXPECT_EQ(events().back().name, std::string("screen_view_") + name);
        // The name goes into the event name above and into a parameter here; both have to use the
        // same mapping.
        log.LogEventScreenViewTime(type, 7);
        EXPECT_EQ(std::get<std::string>(events().back().Find("screen_name")->value), name);
    }
}

TEST_F(FirebaseLogEventTest, LevelMilestonesAreMultiplesOfFiveUpToFifty) {
    _FirebaseLogEvent log(dataInGame);
    // Level 0 counts as a multiple of five and is sent. 50 is the last milestone: 55 is a multiple
    // too but lies past the limit, and 51 fails on both grounds.
    const std::pair<int, bool> levels[] = {{0, true}, {5, true}, {50, true}, {7, false}, {51, false}, {55, false}};
    for (auto [level, sent] : levels) {
        events().clear();
        dataInGame.set_numCurrentLevel(level);
        log.LogEventCampaignCompleteLevel();
        std::vector<std::string> expected;
        if (sent) expected.push_back("campaign_complete_level_" + std::to_string(level));
        EXPECT_EQ(Names(), expected) << "level " << level;
    }
}

TEST_F(FirebaseLogEventTest, AdViewMilestonesCountEveryViewOnceAndStopAfterFifty) {
    _FirebaseLogEvent log(dataInGame);
    // Four interstitials close, then a video reward: the total reaches 5 through either kind.
    for (int i = 0; i < 4; ++i) {
        log.LogEventCampaignAdTotalView();
        log.LogEventCampaignAdInterView();
    }
    // Total and interstitial views both stand at 4, one short of the first milestone.
    EXPECT_TRUE(events().empty());
    // The fifth view of any kind brings the total to 5 and sends its event; the video counter only
    // reaches 1, so that kind sends nothing.
    log.LogEventCampaignAdTotalView();
    log.LogEventCampaignAdVideoView();
    EXPECT_EQ(Names(), std::vector<std::string>{"campaign_ad_total_view_5"});
    EXPECT_EQ(store().GetInt(Keys::KEY_SAVE_NUMBER_VIEW_AD_IN_GAME_ALL_TIME), 5);
    EXPECT_EQ(store().GetInt(Keys::KEY_SAVE_NUMBER_VIEW_INTER), 4);
    EXPECT_EQ(store().GetInt(Keys::KEY_SAVE_NUMBER_VIEW_VIDEO), 1);

    // Each number is the count before the call. 49 becomes 50 and is sent; 50 becomes 51 and is
    // not; 54 becomes 55, a multiple of five but past fifty. At the largest int, adding one would
    // overflow, so the count must stay put.
    const std::pair<int, const char*> stored[] = {{49, "campaign_ad_video_view_50"}, {50, nullptr}, {54, nullptr},
                                                  {std::numeric_limits<int>::max(), nullptr}};
    for (auto [before, expected] : stored) {
        events().clear();
        // Written while the facade is alive, which works because it takes the count from the save
        // file at each view and keeps no copy of its own.
        store().SetInt(Keys::KEY_SAVE_NUMBER_VIEW_VIDEO, before);
        log.LogEventCampaignAdVideoView();
        EXPECT_EQ(Names(), expected ? std::vector<std::string>{expected} : std::vector<std::string>{}) << before;
    }
    EXPECT_EQ(store().GetInt(Keys::KEY_SAVE_NUMBER_VIEW_VIDEO), std::numeric_limits<int>::max())
        << "a counter at its largest value stays there";
}

TEST_F(FirebaseLogEventTest, FirstRunStoresItsValuesAndASecondStartChangesNone) {
    const auto before = std::chrono::system_clock::now();
    {
        // Building the facade is all it takes: the constructor writes the first-run values, and no
        // event method is called.
        _FirebaseLogEvent log(dataInGame);
    }
    const auto after = std::chrono::system_clock::now();
    folder.ReloadSaveFile();  // what reached the disk
    for (const char* key : {Keys::KEY_SAVE_NUMBER_PLAY_TIME_LEVEL, Keys::KEY_SAVE_NUMBER_VIEW_AD_IN_GAME_ALL_TIME,
                            Keys::KEY_SAVE_NUMBER_VIEW_INTER, Keys::KEY_SAVE_NUMBER_VIEW_VIDEO,
                            Keys::KEY_SAVE_NUMBER_SHOW_POPUP_RATE}) {
        EXPECT_TRUE(store().KeyExists(key)) << key;
        // The fallback of -1 tells a stored 0 from a missing key, which would otherwise read
        // alike. The flag below uses true as its fallback for the same reason.
        EXPECT_EQ(store().GetInt(key, -1), 0) << key;
    }
    EXPECT_TRUE(store().KeyExists(Keys::KEY_SAVE_LOG_EVENT_FIRST_CAMPAIGN));
    EXPECT_FALSE(store().GetBool(Keys::KEY_SAVE_LOG_EVENT_FIRST_CAMPAIGN, true));
    const auto started = store().GetDateTime(Keys::KEY_SAVE_TIME_START_PLAY_GAME);
    // The stored time keeps microseconds only, so the lower bound is cut the same way. If the
    // clock read 10.1234567 s, the file would hold 10.123456 s, which is earlier than the uncut
    // bound. The upper bound needs no cut, because cutting only makes the stored time smaller.
    EXPECT_GE(started, std::chrono::time_point_cast<std::chrono::microseconds>(before));
    EXPECT_LE(started, after);

    // The five counters get 1 to 5 in key order. Being distinct and not 0, they reveal both a
    // reset and a mix-up between keys.
    int value = 1;
    for (const char* key : {Keys::KEY_SAVE_NUMBER_PLAY_TIME_LEVEL, Keys::KEY_SAVE_NUMBER_VIEW_AD_IN_GAME_ALL_TIME,
                            Keys::KEY_SAVE_NUMBER_VIEW_INTER, Keys::KEY_SAVE_NUMBER_VIEW_VIDEO,
                            Keys::KEY_SAVE_NUMBER_SHOW_POPUP_RATE})
        store().SetInt(key, value++);
    // The opposite of the first-run value, so a second start that wrote its defaults again would
    // be noticed.
    store().SetBool(Keys::KEY_SAVE_LOG_EVENT_FIRST_CAMPAIGN, true);

    // The second facade starts from the file on disk, as a new process would. The reload after it
    // drops what is only in memory, so the checks see what that start left on disk.
    folder.ReloadSaveFile();
    _FirebaseLogEvent secondStart(dataInGame);
    folder.ReloadSaveFile();
    value = 1;
    for (const char* key : {Keys::KEY_SAVE_NUMBER_PLAY_TIME_LEVEL, Keys::KEY_SAVE_NUMBER_VIEW_AD_IN_GAME_ALL_TIME,
                            Keys::KEY_SAVE_NUMBER_VIEW_INTER, Keys::KEY_SAVE_NUMBER_VIEW_VIDEO,
                            Keys::KEY_SAVE_NUMBER_SHOW_POPUP_RATE})
        EXPECT_EQ(store().GetInt(key), value++) << key;
    EXPECT_TRUE(store().GetBool(Keys::KEY_SAVE_LOG_EVENT_FIRST_CAMPAIGN));
    EXPECT_EQ(store().GetDateTime(Keys::KEY_SAVE_TIME_START_PLAY_GAME), started);
    // Neither start may send an event; building the facade only touches the save file.
    EXPECT_TRUE(events().empty());
}

TEST_F(FirebaseLogEventTest, PlayCountIsSentWithTheLevelThenStartsAgain) {
    _FirebaseLogEvent log(dataInGame);
    for (int start = 0; start < 3; ++start) log.AddPlayTimeALevel();
    log.LogEventLevelPlayTime();
    EXPECT_EQ(std::get<int64_t>(events().back().Find("level_number")->value), 3);
    // Sending sets the count back to 0, and after the reload this proves that the reset was saved
    // too.
    folder.ReloadSaveFile();
    EXPECT_EQ(log.numPlayTimeALevel(), 0);
}

// Counters edited in the save file: one at the top of its range stays there at the next
// start of a level, one below 0 is counted from 0, with a log line.
TEST_F(FirebaseLogEventTest, PlayCountStaysInTheRangeOfAStoredNumber) {
    _FirebaseLogEvent log(dataInGame);
    // Each pair is the stored count and the count after one more start: the largest int stays as
    // it is, and -5 is taken as 0 and becomes 1.
    const std::pair<int, int> cases[] = {{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()}, {-5, 1}};
    for (auto [stored, next] : cases) {
        store().SetInt(Keys::KEY_SAVE_NUMBER_PLAY_TIME_LEVEL, stored);
        platform::Log::StartRecording();
        log.AddPlayTimeALevel();
        // Looked up before the recording stops. The log line is recognised by the key's name in
        // it.
        const bool logged = platform::Log::RecordedContains(Keys::KEY_SAVE_NUMBER_PLAY_TIME_LEVEL);
        platform::Log::StopRecording();
        folder.ReloadSaveFile();
        EXPECT_EQ(log.numPlayTimeALevel(), next) << stored;
        // Only the negative count is reported; the one at its upper limit stays quiet.
        EXPECT_EQ(logged, stored < 0) << stored;
    }
}

TEST_F(FirebaseLogEventTest, FirstOpenIsSentOncePerInstallation) {
    {
        _FirebaseLogEvent log(dataInGame);
        log.LogEventCampaignFirstOpen();
        // The second call finds the flag already set by the first and sends nothing.
        log.LogEventCampaignFirstOpen();
    }
    // A new facade over the reloaded file acts as the next launch, so the flag has to be on disk
    // and not just in the first object.
    folder.ReloadSaveFile();
    _FirebaseLogEvent nextLaunch(dataInGame);
    nextLaunch.LogEventCampaignFirstOpen();
    EXPECT_EQ(services.analytics.Count("campaign_first_open"), 1);
}

TEST_F(FirebaseLogEventTest, VideoImpressionIsHeldBackOnlyOnTheFirstTutorialLevel) {
    _FirebaseLogEvent log(dataInGame);
    platform::Container container(&engine.scene());
    // The container hands out this same data object, so the level set below is the one that all
    // its users see.
    container.Bind<_DataInGame>().FromInstance(dataInGame);
    platform::GameObject* level = engine.scene().CreateObject("tutorial level");
    container.InstantiateComponent<_Tutorial>(*level);

    auto impress = [&] { log.LogEventAdVideoImpress(Log::PosImpressVideo::GamePlay, Log::TypeReward::AddUndo); };
    impress();
    log.LogEventAdVideoShow(Log::PosImpressVideo::GamePlay, Log::TypeReward::AddUndo);
    // The impression is missing because a tutorial is in the scene and the level is still the
    // first one; the show event ignores both conditions.
    EXPECT_EQ(Names(), std::vector<std::string>{"ad_video_show"}) << "only the impression is held back";

    events().clear();
    // The tutorial is still there, but on level 1 the impression goes out: the first of the two
    // counted at the end.
    dataInGame.set_numCurrentLevel(1);
    impress();
    engine.scene().Destroy(level);
    // Destruction is completed by a frame. A step of zero length removes the tutorial without
    // moving the clock.
    engine.Step(0);
    dataInGame.set_numCurrentLevel(0);
    impress();  // no tutorial on screen
    // One impression from level 1 with the tutorial and one from level 0 without it. Either
    // condition alone does not hold the event back.
    EXPECT_EQ(services.analytics.Count("ad_video_impression"), 2);
}
