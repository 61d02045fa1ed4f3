#pragma once

// Keys of the analytics counters and flags in the default save file. Stored data depends on
// these exact texts.
class _KeySaveDataEventFirebase {
public:
    static constexpr const char* KEY_SAVE_NUMBER_PLAY_TIME_LEVEL = "numberPlayTimeALevel";
    static constexpr const char* KEY_SAVE_NUMBER_VIEW_AD_IN_GAME_ALL_TIME = "numberViewAdAllTime";
    static constexpr const char* KEY_SAVE_NUMBER_VIEW_INTER = "numberViewInterPerDay";
    static constexpr const char* KEY_SAVE_NUMBER_VIEW_VIDEO = "numberViewVideoPerDay";
    static constexpr const char* KEY_SAVE_NUMBER_SHOW_POPUP_RATE = "numberShowRate";
    static constexpr const char* KEY_SAVE_TIME_START_PLAY_GAME = "timeStartPlayGame";
    static constexpr const char* KEY_SAVE_LOG_EVENT_FIRST_CAMPAIGN = "logEventFirstCampaign";
};
