#pragma once
#include <cstdint>
#include <utility>
#include <vector>

// A seeded random source whose sequence is the same on every platform and library, so that
// one seed always generates the same levels.
class _ContentRandom {
public:
    explicit _ContentRandom(std::uint64_t seed);

    std::uint64_t Next();
    // Uniform in [0, bound); bound must be positive.
    int Below(int bound);
    // Uniform in [low, high].
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool Chance(double probability);

    template <class T>
    void Shuffle(std::vector<T>& items) {
        for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) std::swap(items[i], items[Below(i + 1)]);
    }

private:
    std::uint64_t state_[4];
};
