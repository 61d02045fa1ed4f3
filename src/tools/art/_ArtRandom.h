#pragma once
#include <cstdint>

// A small seeded generator, so that every generated picture and sound is the same on every run.
class _ArtRandom {
public:
    explicit _ArtRandom(uint64_t seed) : state_(seed * 6364136223846793005ULL + 1442695040888963407ULL) {}

    // Uniform in [0, 1).
    float Next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<float>((state_ >> 40) & 0xFFFFFF) / 16777216.0f;
    }
    float Range(float low, float high) { return low + (high - low) * Next(); }

private:
    uint64_t state_;
};
