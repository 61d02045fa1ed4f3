/*
 * Names the seven parameters that _FirebaseRemoteConfig asks the service for; each text has to
 * equal the parameter's name on the server, or the value counts as absent.
 */
#pragma once

// Keys of the remote-configuration values the game reads.
class _KeyRemoteConfig {
public:
    static constexpr const char* KEY_LATEST_VERSION_CODE = "latest_version_code";
    static constexpr const char* KEY_INTER_FREQUENCY = "inter_frequency";
    static constexpr const char* KEY_INTER_VIDEO_FREQUENCY = "inter_video_frequency";
    static constexpr const char* KEY_FIRST_TIME_SHOW_INTER = "first_time_show_inter";
    static constexpr const char* KEY_RATE_SHOW = "rate_show";
    static constexpr const char* KEY_SHOP_VIDEO_REWARD_COOLDOWN = "shop_video_reward_cooldown";
    static constexpr const char* KEY_SET_BG_DEFAULT = "set_background_default";
};
