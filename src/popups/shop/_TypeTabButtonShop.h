#pragma once
#include <cstdint>

// A page of the theme shop, in the order the pages stand on the shop's strip.
enum class _TypeTabButtonShop : std::uint8_t {
    Ball = 0,
    Tube = 1,
    Theme = 2,  // background themes
};
