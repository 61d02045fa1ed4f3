#pragma once
#include <cstdint>

// Stage of the three-level tutorial, stored with the player's progress.
enum class LevelTut : std::uint8_t {
    Begin = 0,
    Level1 = 1,
    End = 2,
};

// The stage of the tutorial level a player is on: its first two levels, then the end.
constexpr LevelTut LevelTutOfLevel(std::int32_t numLevel) {
    return numLevel == 0 ? LevelTut::Begin : numLevel == 1 ? LevelTut::Level1 : LevelTut::End;
}
