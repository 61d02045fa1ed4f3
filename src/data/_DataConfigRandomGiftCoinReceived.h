#pragma once
#include <cstdint>
#include <filesystem>

// Designer range of the coin gift and the steps of its count-up, from
// assets/data/DataConfigRandomGiftCoinReceived.json. The amount is drawn from
// [minNumCoinReceived, maxNumCooinReceived).
struct _DataConfigRandomGiftCoinReceived {
    static constexpr std::int32_t kDefaultMinNumCoinReceived = 20;
    static constexpr std::int32_t kDefaultMaxNumCooinReceived = 51;
    static constexpr std::int32_t kDefaultNumStepPlusCoin = 10;

    std::int32_t minNumCoinReceived = kDefaultMinNumCoinReceived;
    std::int32_t maxNumCooinReceived = kDefaultMaxNumCooinReceived;
    std::int32_t numStepPlusCoin = kDefaultNumStepPlusCoin;

    // A missing or unusable member is logged and keeps its default. A step count below 1, a
    // negative minimum or a maximum not above the minimum is logged and replaced by a safe value,
    // so the draw and the count-up never divide by zero or draw from an empty range.
    static _DataConfigRandomGiftCoinReceived Load(const std::filesystem::path& file);
    static std::filesystem::path AssetPath();

    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("minNumCoinReceived", minNumCoinReceived);
        v.Field("maxNumCooinReceived", maxNumCooinReceived);
        v.Field("numStepPlusCoin", numStepPlusCoin);
    }
};
