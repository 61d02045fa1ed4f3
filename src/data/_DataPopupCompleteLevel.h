#pragma once
#include <cstdint>
#include <filesystem>

// Designer tuning of the level-complete popup, from assets/data/DataPopupCompleteLevel.json: the
// coins of a completed level and the gift bar's increment range, count-up steps and cap.
struct _DataPopupCompleteLevel {
    static constexpr std::int32_t kDefaultMinPlusProcessGift = 15;
    static constexpr std::int32_t kDefaultMaxPlusProcessGift = 30;
    static constexpr std::int32_t kDefaultNumPlusCoinComplete = 25;
    static constexpr std::int32_t kDefaultNumStepPlusCoin = 10;
    static constexpr std::int32_t kDefaultNumMaxProcessing = 100;

    // Smallest and largest increment of the bar per completed level, both inclusive, in percent.
    std::int32_t minPlusProcessGift = kDefaultMinPlusProcessGift;
    std::int32_t maxPlusProcessGift = kDefaultMaxPlusProcessGift;
    std::int32_t numPlusCoinComplete = kDefaultNumPlusCoinComplete;
    // Steps of the bar's count-up.
    std::int32_t numStepPlusCoin = kDefaultNumStepPlusCoin;
    // Cap of the bar in percent.
    std::int32_t numMaxProcessing = kDefaultNumMaxProcessing;

    // The coins of a completed level for a player at numCurrentLevel: half of
    // numPlusCoinComplete (rounded down) below the highest level reached, else all of it.
    std::int32_t LevelCoins(std::int32_t numCurrentLevel, std::int32_t numMaxLevelReach) const {
        return numCurrentLevel < numMaxLevelReach ? numPlusCoinComplete / 2 : numPlusCoinComplete;
    }

    // A missing or unusable member is logged and keeps its default. A step count below 1, a
    // negative amount or a maximum below the minimum is logged and replaced by a safe value.
    static _DataPopupCompleteLevel Load(const std::filesystem::path& file);
    static std::filesystem::path AssetPath();

    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("minPlusProcessGift", minPlusProcessGift);
        v.Field("maxPlusProcessGift", maxPlusProcessGift);
        v.Field("numPlusCoinComplete", numPlusCoinComplete);
        v.Field("numStepPlusCoin", numStepPlusCoin);
        v.Field("numMaxProcessing", numMaxProcessing);
    }
};
