#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/content/_GeneratedPack.h"

// Generates every shipped pack from one seed, level after level along the content plan; the
// same seed always gives the same packs. Each level draws from its own random source, so a
// change to one level's deals does not reshuffle the levels after it.
class _ContentGenerator {
public:
    _ContentGenerator(std::uint64_t seed, int packCount) : seed_(seed), packCount_(packCount) {}

    // Throws std::runtime_error when some level finds no good deal (not expected with the plan).
    std::vector<_GeneratedPack> Generate() const;

private:
    std::uint64_t seed_;
    int packCount_;
};
