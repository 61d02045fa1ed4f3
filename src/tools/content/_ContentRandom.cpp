/*
 * Produces the repeatable random numbers behind the generated content. SplitMix spreads one seed
 * over the four state words, Next steps that state, and Below and Chance shape its output, so one
 * extra draw shifts all later ones from the same object.
 */
#include "tools/content/_ContentRandom.h"

#include <cassert>

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

_ContentRandom::_ContentRandom(std::uint64_t seed) {
    // SplitMix advances seed on each call, so the four words differ and the state cannot be all
    // zero, which would make Next return zero for ever.
    for (std::uint64_t& word : state_) word = SplitMix(seed);
}

// xoshiro256**
std::uint64_t _ContentRandom::Next() {
    const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

int _ContentRandom::Below(int bound) {
    assert(bound > 0 && "random bound must be positive");
    const std::uint64_t range = static_cast<std::uint64_t>(bound);
    // For a bound of 10 the six highest values are redrawn, which leaves a whole number of tens
    // and no favoured remainder.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;  // reject the uneven tail
    std::uint64_t value;
    do value = Next();
    while (value >= limit);
    return static_cast<int>(value % range);
}

bool _ContentRandom::Chance(double probability) {
    // The top 53 bits fill a double's precision exactly and give a value in [0, 1), so probability
    // 0 never passes and 1 always does.
    return static_cast<double>(Next() >> 11) * 0x1.0p-53 < probability;
}
