/*
 * Draws from one shared Mersenne Twister, seeded from the system until InitState reseeds it.
 */
#include "platform/core/Random.h"

#include <random>

namespace platform {
namespace {
std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}
}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both bounds, hence the - 1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> draw(minInclusive, maxExclusive - 1);
    return draw(Generator());
}

void Random::InitState(std::uint32_t seed) { Generator().seed(seed); }

}  // namespace platform
