#pragma once
#include <cstdint>

namespace platform {

// The engine's random numbers: one generator for the whole game, main thread only. Seeding it
// makes a run of draws repeat, which tests and bug reports rely on.
class Random {
public:
    // A uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    static void InitState(std::uint32_t seed);
};

}  // namespace platform
