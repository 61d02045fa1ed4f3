#pragma once
#include <cstdint>

// A level button's state: a level above the highest one reached, that level, or one below it.
enum class _StateBtnChooseLevel : std::uint8_t {
    Lock = 0,
    Current = 1,
    Unlock = 2,
};
