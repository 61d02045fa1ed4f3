#pragma once
#include <cstdint>

// The kinds of gift: a ball theme, a background theme, a tube theme or coins.
enum class _TypeGift : std::uint8_t {
    Ball = 0,
    Theme = 1,
    Tube = 2,
    Coin = 3,
};
