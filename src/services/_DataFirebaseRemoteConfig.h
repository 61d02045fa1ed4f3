#pragma once
#include <cstdint>

// The five remote-tunable pacing values. A plain instance holds 0 everywhere; whoever creates
// one for use starts from WithDefaults().
struct _DataFirebaseRemoteConfig {
    static constexpr std::int32_t kDefaultInterFrequency = 20;
    static constexpr std::int32_t kDefaultInterVideoFrequency = 20;
    static constexpr std::int32_t kDefaultFirstTimeShowInter = 5;
    static constexpr std::int32_t kDefaultRateShow = 3;
    static constexpr std::int32_t kDefaultShopVideoRewardCooldown = 60;

    // Seconds after an interstitial closes before the next one may show.
    std::int32_t interFrequency = 0;
    // Seconds after a rewarded video closes before an interstitial may show.
    std::int32_t interVideoFrequnencey = 0;
    // Interstitials show only once the highest level reached is at least this.
    std::int32_t firstTimeShowInter = 0;
    // Level (0-based) of the first rating offer.
    std::int32_t rateShow = 0;
    // Seconds before the shop's coins-for-a-video button may be used again.
    std::int32_t shopVideoRewardColldown = 0;

    static _DataFirebaseRemoteConfig WithDefaults() {
        return {kDefaultInterFrequency, kDefaultInterVideoFrequency, kDefaultFirstTimeShowInter, kDefaultRateShow,
                kDefaultShopVideoRewardCooldown};
    }

    bool operator==(const _DataFirebaseRemoteConfig&) const = default;
};
