#pragma once
#include <cstdint>

// What a tap on a tube can do: lift from it (Choose), only drop into it (CantChoose, empty),
// or nothing (Complete, full of one colour).
enum class _StateChooseTube : std::uint8_t {
    Choose = 0,
    CantChoose = 1,
    Complete = 2,
};
