#pragma once
#include <cstdint>

// Designer start-up constants (stand-in: defaults only).
struct _DataInitGame {
    std::int32_t numMaxUndo = 5;
};
