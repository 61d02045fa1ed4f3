#pragma once
#include <cstdint>

// Designer values of the coin sound run: its total length and how many coin sounds it plays.
struct _DataEffectRunCoin {
    float durationEffectCoin = 1.0f;  // seconds
    std::int32_t stepEffectCoin = 10;
};
