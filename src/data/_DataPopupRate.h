#pragma once
#include <cstdint>
#include <filesystem>

// Designer thresholds of the rating offer, loaded from assets/data/DataPopupRate.json. The
// settings component overwrites numLevelStartShowRate for the run with the remote value, in
// the one instance it shares with the rating rule.
struct _DataPopupRate {
    static constexpr std::int32_t kDefaultNumLevelStartShowRate = 3;
    static constexpr std::int32_t kDefaultDistanceLevelShowRate = 5;

    // Level (0-based) at which the first rating offer is made.
    std::int32_t numLevelStartShowRate = kDefaultNumLevelStartShowRate;
    // After the first offer: how many checks are passed over between two offers.
    std::int32_t distanceLevelShowRate = kDefaultDistanceLevelShowRate;

    // A missing or unusable file or field is logged, naming them, and keeps its default.
    static _DataPopupRate Load(const std::filesystem::path& file);
    static std::filesystem::path AssetPath();

    // The members the designer sets.
    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("numLevelStartShowRate", numLevelStartShowRate);
        v.Field("distanceLevelShowRate", distanceLevelShowRate);
    }
};
