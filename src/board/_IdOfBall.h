#pragma once
#include <cstdint>

// A ball's colour: two balls match when their values are equal, and the value indexes the
// sprite list of the current ball theme.
enum class _IdOfBall : std::uint8_t {
    Ball1 = 0,
    Ball2,
    Ball3,
    Ball4,
    Ball5,
    Ball6,
    Ball7,
    Ball8,
    Ball9,
    Ball10,
    Ball11,
    Ball12,
    Ball13,
    Ball14,
    Ball15,
    Ball16,
};

inline constexpr int kCountIdOfBall = 16;
