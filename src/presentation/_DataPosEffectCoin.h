#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/core/Math.h"

// Designer asset of the flying-coin effect: how many coins, where each flies out to, and how long
// the fly-out and each coin's flight to the counter take.
struct _DataPosEffectCoin {
    std::int32_t numEffectCoin = 10;
    std::vector<platform::Vec2> posEffectCoins;  // one per coin, in UI space
    float durationMoveFly = 0.4f;                // seconds
    float durationMoveToEnd = 0.5f;              // seconds

    // A missing or unusable file or member is logged, naming them, and keeps its default.
    static _DataPosEffectCoin Load(const std::filesystem::path& file);
    static std::filesystem::path AssetPath();
};
