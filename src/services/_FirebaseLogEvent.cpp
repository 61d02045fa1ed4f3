/*
 * Builds each analytics event's name and parameters and passes them through Send, the single call
 * into the service. The NameOf overloads turn enumeration values into the text the events carry.
 * Construction first seeds the stored counters, and later calls either read them or raise them
 * through IncrementCounter before reporting. Campaign events go on to SendMilestone, which lets
 * only some counts through. The counters go through _dataInGame, while key checks, the start time
 * and the first-open flag go straight to the default save file.
 */
#include "services/_FirebaseLogEvent.h"

#include <chrono>
#include <limits>

#include "board/_Tutorial.h"
#include "data/_DataInGame.h"
#include "platform/core/Log.h"
#include "platform/save/SaveFile.h"
#include "platform/sdk/Services.h"
#include "services/_KeySaveDataEventFirebase.h"

namespace {
using Parameter = platform::AnalyticsParameter;
using Keys = _KeySaveDataEventFirebase;

// Spacing of the reported milestones, shared by the level and ad-view campaigns.
constexpr std::int32_t kCampaignStep = 5;

platform::SaveFile& Store() { return platform::SaveFile::Default(); }

// None of these switches has a default label, so a compiler can warn when an enumerator is added
// without a name. The return after the switch covers a value cast from outside the enumeration.
// The strings go out as event parameters, so changing one splits that parameter's history in the
// reports.
const char* NameOf(_FirebaseLogEvent::PosShowRate pos) {
    switch (pos) {
        case _FirebaseLogEvent::PosShowRate::GamePlay: return "GamePlay";
        case _FirebaseLogEvent::PosShowRate::PopupSettings: return "PopupSettings";
    }
    return "Unknown";
}

const char* NameOf(_FirebaseLogEvent::PosImpressVideo pos) {
    switch (pos) {
        case _FirebaseLogEvent::PosImpressVideo::Shop: return "Shop";
        case _FirebaseLogEvent::PosImpressVideo::GamePlay: return "GamePlay";
        case _FirebaseLogEvent::PosImpressVideo::OpenGift: return "OpenGift";
    }
    return "Unknown";
}

const char* NameOf(_FirebaseLogEvent::TypeReward type) {
    using T = _FirebaseLogEvent::TypeReward;
    switch (type) {
        case T::Coin: return "Coin";
        case T::AddTube: return "AddTube";
        case T::AddUndo: return "AddUndo";
        case T::Tube: return "Tube";
        case T::Ball: return "Ball";
        case T::BackGround: return "BackGround";
        case T::OpenGift: return "OpenGift";
        case T::SkipLevel: return "SkipLevel";
    }
    return "Unknown";
}

const char* NameOf(_FirebaseLogEvent::PosShowInter pos) {
    switch (pos) {
        case _FirebaseLogEvent::PosShowInter::InShop: return "InShop";
        case _FirebaseLogEvent::PosShowInter::RePlay: return "RePlay";
        case _FirebaseLogEvent::PosShowInter::CompleteLevel: return "CompleteLevel";
    }
    return "Unknown";
}

const char* NameOf(_FirebaseLogEvent::PosSpendCoin pos) {
    switch (pos) {
        case _FirebaseLogEvent::PosSpendCoin::Shop: return "Shop";
    }
    return "Unknown";
}

const char* NameOf(_FirebaseLogEvent::PosEarnCoin pos) {
    switch (pos) {
        case _FirebaseLogEvent::PosEarnCoin::Shop: return "Shop";
        case _FirebaseLogEvent::PosEarnCoin::LevelComplete: return "LevelComplete";
        case _FirebaseLogEvent::PosEarnCoin::Gift: return "Gift";
    }
    return "Unknown";
}

}  // namespace

// The existence test is what keeps progress across launches: without it each construction would
// put the counters back to their first-run values.
void _FirebaseLogEvent::SetIntIfAbsent(const char* key, int value) {
    if (!Store().KeyExists(key)) _dataInGame.set_counter(key, value);
}

// _dataInGame has to be bound before the body runs, because InitData writes counters through it.
_FirebaseLogEvent::_FirebaseLogEvent(_DataInGame& dataInGame) : _dataInGame(dataInGame), _numMaxCampaignEvent(50) {
    InitData();
}

// Runs on every construction, yet only a key that is still missing gets written, so a save that
// lacks just one of them is completed without touching the others.
void _FirebaseLogEvent::InitData() {
    SetIntIfAbsent(Keys::KEY_SAVE_NUMBER_PLAY_TIME_LEVEL, 0);
    SetIntIfAbsent(Keys::KEY_SAVE_NUMBER_VIEW_AD_IN_GAME_ALL_TIME, 0);
    SetIntIfAbsent(Keys::KEY_SAVE_NUMBER_VIEW_INTER, 0);
    SetIntIfAbsent(Keys::KEY_SAVE_NUMBER_VIEW_VIDEO, 0);
    // Set on the first run only, so the stored moment stays that of the first start rather than
    // the latest launch.
    if (!Store().KeyExists(Keys::KEY_SAVE_TIME_START_PLAY_GAME))
        Store().SetDateTime(Keys::KEY_SAVE_TIME_START_PLAY_GAME, std::chrono::system_clock::now());
    if (!Store().KeyExists(Keys::KEY_SAVE_LOG_EVENT_FIRST_CAMPAIGN))
        Store().SetBool(Keys::KEY_SAVE_LOG_EVENT_FIRST_CAMPAIGN, false);
    SetIntIfAbsent(Keys::KEY_SAVE_NUMBER_SHOW_POPUP_RATE, 0);
}

std::int32_t _FirebaseLogEvent::numPlayTimeALevel() const { return _dataInGame.counter(Keys::KEY_SAVE_NUMBER_PLAY_TIME_LEVEL); }
void _FirebaseLogEvent::set_numPlayTimeALevel(std::int32_t value) {
    _dataInGame.set_counter(Keys::KEY_SAVE_NUMBER_PLAY_TIME_LEVEL, value);
}
void _FirebaseLogEvent::AddPlayTimeALevel() { IncrementCounter(Keys::KEY_SAVE_NUMBER_PLAY_TIME_LEVEL); }

std::int32_t _FirebaseLogEvent::numCurrentLevel() const { return _dataInGame.numCurrentLevel(); }

void _FirebaseLogEvent::Send(const std::string& name, const std::vector<Parameter>& parameters) const {
    platform::Services::analytics().LogEvent(name, parameters);
}

// Const because no member changes; the new count lives behind the _dataInGame reference.
std::int32_t _FirebaseLogEvent::IncrementCounter(const char* key) const {
    return _dataInGame.AddCounter(key, 1);
}

// Two conditions must hold: n is at most _numMaxCampaignEvent (50) and divides evenly by
// kCampaignStep. So 10 sends the pattern with "10" appended, 7 leaves remainder 2 and sends
// nothing, 50 still passes and 55 is over the limit. The result tells the caller whether an event
// went out.
bool _FirebaseLogEvent::SendMilestone(const char* pattern, std::int32_t n) const {
    if (n > _numMaxCampaignEvent || n % kCampaignStep != 0) return false;
    Send(pattern + std::to_string(n));
    return true;
}

void _FirebaseLogEvent::LogEventTutorialBegin() { Send(EVENT_TUTORIAL_BEGIN); }
void _FirebaseLogEvent::LogEventTutorialComplete() { Send(EVENT_TUTORIAL_COMPLETE); }
void _FirebaseLogEvent::LogEventTutorialCompleteStepX(int step) { Send("tutorial_step_" + std::to_string(step)); }

void _FirebaseLogEvent::LogEventLevelStart() { Send("level_start", {Parameter::Integer("level_name", numCurrentLevel())}); }

void _FirebaseLogEvent::LogEventLevelEnd() {
    Send("level_end", {Parameter::Integer("level_name", numCurrentLevel()), Parameter::Text("level_result", "success")});
}

// Reports how many starts the level took, then clears the count for the next one. The reset must
// follow the send, since the parameter is read from the same stored counter; the other way round
// every event would carry 0.
void _FirebaseLogEvent::LogEventLevelPlayTime() {
    Send("level_play_time",
         {Parameter::Integer("level_name", numCurrentLevel()), Parameter::Integer("level_number", numPlayTimeALevel())});
    set_numPlayTimeALevel(0);
}

// The counter is raised before it is read, so the first popup ever reports rate_impression 1. The
// "not now" and submit events read the same counter without raising it, which ties an answer to
// the popup that prompted it.
void _FirebaseLogEvent::LogEventRateShow(PosShowRate pos) {
    IncrementCounter(Keys::KEY_SAVE_NUMBER_SHOW_POPUP_RATE);
    Send("rate_show", {Parameter::Integer("rate_impression", _dataInGame.counter(Keys::KEY_SAVE_NUMBER_SHOW_POPUP_RATE)),
                       Parameter::Text("rate_position", NameOf(pos))});
}

void _FirebaseLogEvent::LogEventRateNotNow() {
    Send("rate_notNow", {Parameter::Integer("rate_impression", _dataInGame.counter(Keys::KEY_SAVE_NUMBER_SHOW_POPUP_RATE))});
}

// The stars travel as text, unlike rate_impression, which is an integer parameter.
void _FirebaseLogEvent::LogEventRateSubmit(int numStar) {
    Send("rate_submit", {Parameter::Integer("rate_impression", _dataInGame.counter(Keys::KEY_SAVE_NUMBER_SHOW_POPUP_RATE)),
                         Parameter::Text("rate_star", std::to_string(numStar))});
}

// Common shape of the three rewarded-video events; they differ in name only, so position and
// reward stay comparable between offer, showing and reward.
void _FirebaseLogEvent::SendVideoEvent(const char* name, PosImpressVideo pos, TypeReward type) const {
    Send(name, {Parameter::Text("ad_video_position", NameOf(pos)), Parameter::Text("ad_video_rewardType", NameOf(type))});
}

// The tutorial pointer may be null, and then the event is sent as usual. Only the impression is
// held back; the show and reward events have no such test.
void _FirebaseLogEvent::LogEventAdVideoImpress(PosImpressVideo pos, TypeReward type) {
    const _Tutorial* tutorial = _Tutorial::instance();
    if (tutorial && tutorial->levelTut() == LevelTut::Begin) return;
    SendVideoEvent("ad_video_impression", pos, type);
}

void _FirebaseLogEvent::LogEventAdVideoShow(PosImpressVideo pos, TypeReward type) {
    SendVideoEvent("ad_video_show", pos, type);
}

void _FirebaseLogEvent::LogEventAdVideoReward(PosImpressVideo pos, TypeReward reward) {
    SendVideoEvent("ad_video_reward", pos, reward);
}

// A load has no position of its own, so the event takes the one last set through set_posShowInter,
// or InShop if none was set.
void _FirebaseLogEvent::LogEventAdInterLoad(const std::string& result) {
    Send("ad_inter_load",
         {Parameter::Text("ad_inter_position", NameOf(_posShowInter)), Parameter::Text("ad_inter_load_result", result)});
}

void _FirebaseLogEvent::LogEventAdInterShow(PosShowInter pos) {
    Send("ad_inter_show", {Parameter::Text("ad_inter_position", NameOf(pos))});
}

void _FirebaseLogEvent::LogEventShowBanner() { Send("ad_banner_show"); }

// Shared by both screen events: here the name becomes part of one event's name, there a parameter
// value, so the two always agree on what a screen is called.
std::string _FirebaseLogEvent::NameScreenView(_TypePopup type) {
    switch (type) {
        case _TypePopup::LevelComplete: return "levelComplete";
        case _TypePopup::Settings: return "settings";
        case _TypePopup::Rate: return "rate";
        case _TypePopup::Shop: return "shop";
        case _TypePopup::Internet: return "internetConnect";
        default: return "gamePlay";  // the play screen reports itself as ThanksRate
    }
}

void _FirebaseLogEvent::LogEventNameScreenView(_TypePopup type) { Send("screen_view_" + NameScreenView(type)); }

void _FirebaseLogEvent::LogEventScreenViewTime(_TypePopup type, int time) {
    Send("screen_view_time",
         {Parameter::Text("screen_name", NameScreenView(type)), Parameter::Text("screen_time", std::to_string(time))});
}

void _FirebaseLogEvent::LogEventEconomySpend(PosSpendCoin pos, int numSpendCoin) {
    Send("economy_spend", {Parameter::Text("economy_spend_position", NameOf(pos)),
                           Parameter::Text("economy_spend_type", "coin"),
                           Parameter::Text("economy_spend_value", std::to_string(numSpendCoin))});
}

// Amounts are sent as text, in the same layout as the spend event, with "coin" as the fixed type.
void _FirebaseLogEvent::LogEventEconomyEarn(PosEarnCoin pos, int numEarnCoin) {
    Send("economy_earn", {Parameter::Text("economy_earn_position", NameOf(pos)),
                          Parameter::Text("economy_earn_type", "coin"),
                          Parameter::Text("economy_earn_value", std::to_string(numEarnCoin))});
}

// Unlike the ad campaigns this raises no counter: the current level is itself the number tested,
// so a call made on the same milestone level again sends again.
void _FirebaseLogEvent::LogEventCampaignCompleteLevel() {
    SendMilestone("campaign_complete_level_", numCurrentLevel());
}

// The increment happens while the argument is evaluated, so every view is counted even when no
// event results. Starting from 0, views one to four only move the counter and the fifth sends
// "campaign_ad_total_view_5".
void _FirebaseLogEvent::LogEventCampaignAdTotalView() {
    SendMilestone("campaign_ad_total_view_", IncrementCounter(Keys::KEY_SAVE_NUMBER_VIEW_AD_IN_GAME_ALL_TIME));
}

// Counts under a key separate from the total and video views, so calling this does not move the
// all-time figure; a caller wanting both must call both.
void _FirebaseLogEvent::LogEventCampaignAdInterView() {
    SendMilestone("campaign_ad_inter_view_", IncrementCounter(Keys::KEY_SAVE_NUMBER_VIEW_INTER));
}

// The count is kept in a local because it is needed twice, and incrementing again for the log line
// would count one view as two.
void _FirebaseLogEvent::LogEventCampaignAdVideoView() {
    const std::int32_t count = IncrementCounter(Keys::KEY_SAVE_NUMBER_VIEW_VIDEO);
    if (SendMilestone("campaign_ad_video_view_", count))
        platform::Log::Info(platform::Cat("campaign_ad_video_view_ ", count));
}

// The stored flag, not a member, makes the event go out once across launches; later calls return
// at the first test.
void _FirebaseLogEvent::LogEventCampaignFirstOpen() {
    if (Store().GetBool(Keys::KEY_SAVE_LOG_EVENT_FIRST_CAMPAIGN)) return;
    // The flag goes first: a crash in between loses one event rather than sending it twice.
    Store().SetBool(Keys::KEY_SAVE_LOG_EVENT_FIRST_CAMPAIGN, true);
    Send("campaign_first_open");
}
