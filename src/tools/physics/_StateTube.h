#pragma once
#include <cstdint>

// A physics-board tube's state; GetStateTube never yields Choosing.
enum class _StateTube : std::uint8_t { Choosing = 0, Choose = 1, CantChoose = 2, Complete = 3 };
