#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/di/Deps.h"
#include "platform/sdk/AnalyticsParameter.h"
#include "popups/_TypePopup.h"

class _DataInGame;

// The one place through which the game reports to the analytics service: one method per
// event. Enumeration values are sent as their member names, level numbers 0-based as
// integers. A few counters and flags that feed the events live in the default save file and
// are read and written there on every access, so a killed game loses none of them.
// Main thread only; every method hands its event over and returns at once.
class _FirebaseLogEvent {
public:
    enum class PosShowRate : std::uint8_t { GamePlay = 0, PopupSettings = 1 };
    enum class PosImpressVideo : std::uint8_t { Shop = 0, GamePlay = 1, OpenGift = 2 };
    enum class TypeReward : std::uint8_t {
        Coin = 0,
        AddTube = 1,
        AddUndo = 2,
        Tube = 3,
        Ball = 4,
        BackGround = 5,
        OpenGift = 6,
        SkipLevel = 7,
    };
    enum class PosShowInter : std::uint8_t { InShop = 0, RePlay = 1, CompleteLevel = 2 };
    enum class PosSpendCoin : std::uint8_t { Shop = 0 };
    enum class PosEarnCoin : std::uint8_t { Shop = 0, LevelComplete = 1, Gift = 2 };

    // The service's predefined tutorial events.
    static constexpr const char* EVENT_TUTORIAL_BEGIN = "tutorial_begin";
    static constexpr const char* EVENT_TUTORIAL_COMPLETE = "tutorial_complete";

    using Dependencies = platform::Deps<_DataInGame&>;

    // Stores the first-run values of the counters that do not exist yet.
    explicit _FirebaseLogEvent(_DataInGame& dataInGame);
    _FirebaseLogEvent(const _FirebaseLogEvent&) = delete;
    _FirebaseLogEvent& operator=(const _FirebaseLogEvent&) = delete;

    // Starts of the current level since its last "level_play_time"; one is added per start.
    std::int32_t numPlayTimeALevel() const;
    void set_numPlayTimeALevel(std::int32_t value);
    void AddPlayTimeALevel();
    // Where the next interstitial would show; reported by "ad_inter_load".
    PosShowInter posShowInter() const { return _posShowInter; }
    void set_posShowInter(PosShowInter value) { _posShowInter = value; }

    void LogEventTutorialBegin();
    void LogEventTutorialComplete();
    void LogEventTutorialCompleteStepX(int step);

    void LogEventLevelStart();
    void LogEventLevelEnd();
    void LogEventLevelPlayTime();

    void LogEventRateShow(PosShowRate pos);
    void LogEventRateNotNow();
    void LogEventRateSubmit(int numStar);

    // Not sent while the first tutorial level is on screen.
    void LogEventAdVideoImpress(PosImpressVideo pos, TypeReward type);
    void LogEventAdVideoShow(PosImpressVideo pos, TypeReward type);
    void LogEventAdVideoReward(PosImpressVideo pos, TypeReward reward);
    void LogEventAdInterLoad(const std::string& result);
    void LogEventAdInterShow(PosShowInter pos);
    void LogEventShowBanner();

    void LogEventNameScreenView(_TypePopup type);
    void LogEventScreenViewTime(_TypePopup type, int time);

    void LogEventEconomySpend(PosSpendCoin pos, int numSpendCoin);
    void LogEventEconomyEarn(PosEarnCoin pos, int numEarnCoin);

    // Milestones: sent for 0, 5, 10, ... up to 50 only.
    void LogEventCampaignCompleteLevel();
    void LogEventCampaignAdTotalView();
    void LogEventCampaignAdInterView();
    void LogEventCampaignAdVideoView();
    // Once per installation.
    void LogEventCampaignFirstOpen();

private:
    void InitData();
    void Send(const std::string& name, const std::vector<platform::AnalyticsParameter>& parameters = {}) const;
    void SendVideoEvent(const char* name, PosImpressVideo pos, TypeReward type) const;
    // Sends pattern + n when n is a milestone.
    bool SendMilestone(const char* pattern, std::int32_t n) const;
    // Adds 1 to a stored counter and returns the new value.
    std::int32_t IncrementCounter(const char* key) const;
    void SetIntIfAbsent(const char* key, int value);
    std::int32_t numCurrentLevel() const;
    static std::string NameScreenView(_TypePopup type);

    _DataInGame& _dataInGame;
    std::int32_t _numMaxCampaignEvent;
    PosShowInter _posShowInter = PosShowInter::InShop;
};
