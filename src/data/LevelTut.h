#pragma once
#include <cstdint>

// Stage of the three-level tutorial, stored with the player's progress.
enum class LevelTut : std::uint8_t {
    Begin = 0,
    Level1 = 1,
    End = 2,
};
