#pragma once
#include <cstdint>

// A physics-board ball's colour, and the index of its sprite.
enum class _IdBall : std::uint8_t { Ball1 = 0, Ball2, Ball3, Ball4, Ball5, Ball6, Ball7 };
