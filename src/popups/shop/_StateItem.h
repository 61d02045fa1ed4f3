#pragma once
#include <cstdint>

// The face of a shop cell.
enum class _StateItem : std::uint8_t {
    Lock = 0,       // not owned
    Available = 1,  // owned, not in use
    Choosing = 2,   // owned and in use
};
