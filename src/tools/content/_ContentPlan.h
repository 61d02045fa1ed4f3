#pragma once

#include "board/_CreatorTube.h"
#include "tools/content/_ContentRandom.h"
#include "tools/content/_LevelRecipe.h"

// The difficulty curve of the shipped levels. Each pack of 100 ramps its colour count up and
// the next pack starts a little lower than the last one ended, so every pack opens gently and
// still stands above the one before; a ten-level cycle mixes breathers and challenges into the
// ramp, and capacities 3, 5 and 6, single-empty-tube puzzles and spread deals add variety.
class _ContentPlan {
public:
    static constexpr int kLevelsPerPack = 100;
    static constexpr int kMaxColours = 16;
    // Tall tubes (capacity 5 and 6) stay in two rows even with the extra tube added.
    static constexpr int kMaxTubesTall = _CreatorTube::MaxTubeInLevel(5);

    explicit _ContentPlan(int packCount) : packCount_(packCount) {}

    // `level` counts pack entries from 0; `random` is that level's own source.
    _LevelRecipe RecipeFor(int level, _ContentRandom& random) const;

private:
    int BaseColours(int pack, int entry) const;
    static int CapacityFor(int pack, int entry, _ContentRandom& random);

    int packCount_;
};
