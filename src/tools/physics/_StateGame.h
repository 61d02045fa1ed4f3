#pragma once
#include <cstdint>

// The physics board's game state; kept with the controller, read by nothing.
enum class _StateGame : std::uint8_t { ChoosingATube = 0, WaitChoose = 1 };
