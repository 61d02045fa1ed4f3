#pragma once
#include <cstdint>

// How the balls of one theme are drawn.
enum class _BallStyle : uint8_t { Glossy, Flat, Neon, Gem, Marble, Planet, Button, Block, Dotted };
