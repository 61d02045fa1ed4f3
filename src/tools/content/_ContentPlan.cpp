#include "tools/content/_ContentPlan.h"

#include <algorithm>
#include <cmath>

namespace {
// The first levels after the tutorial: three colours, then four, then five.
constexpr int kOpeningColours[] = {3, 3, 4, 3, 4, 4, 5, 4, 5, 5};
constexpr int kOpeningLength = 10;

// Colour offsets through a ten-level cycle; entry 7 is a breather and entry 9 a challenge.
constexpr int kCycleOffset[10] = {0, 1, 0, -1, 1, 0, 1, -2, 1, 2};
constexpr int kBreather = 7;
constexpr int kChallenge = 9;
}  // namespace

int _ContentPlan::BaseColours(int pack, int entry) const {
    // Pack p ramps from 3 + p to 6 + p colours; the last pack ends on every colour there is.
    const int start = 3 + pack + (pack == packCount_ - 1 && pack > 0 ? 1 : 0);
    const int end = std::min(kMaxColours, start + 3);
    return start + static_cast<int>(std::lround((end - start) * entry / double(kLevelsPerPack - 1)));
}

int _ContentPlan::CapacityFor(int pack, int entry, _ContentRandom& random) {
    const int roll = random.Below(100);
    if (roll < 12) return 3;
    if (roll < 22 && (pack > 0 || entry >= 30)) return 5;
    if (roll < 29 && pack > 0) return 6;
    return 4;
}

_LevelRecipe _ContentPlan::RecipeFor(int level, _ContentRandom& random) const {
    const int pack = level / kLevelsPerPack;
    const int entry = level % kLevelsPerPack;
    _LevelRecipe recipe;
    if (level < kOpeningLength) {
        recipe.colours = kOpeningColours[level];
        recipe.pick = _LevelRecipe::Pick::Easier;
        return recipe;
    }

    const int cycle = entry % 10;
    recipe.pick = cycle == kBreather ? _LevelRecipe::Pick::Easier
                  : cycle == kChallenge ? _LevelRecipe::Pick::Harder
                                        : _LevelRecipe::Pick::Middle;
    recipe.capacity = CapacityFor(pack, entry, random);
    recipe.emptiesAnywhere = random.Chance(0.3);
    int colours = BaseColours(pack, entry) + kCycleOffset[cycle];

    if (entry % 20 == 13 && (pack > 0 || entry >= 40)) {
        // A small, tight puzzle with one empty tube; the smallest stand in a single row.
        recipe.emptyTubes = 1;
        recipe.capacity = std::min(recipe.capacity, 5);
        recipe.colours = 3 + random.Below(std::min(4, 1 + pack / 3));
        return recipe;
    }
    recipe.spreadFreeSpace = entry >= 20 && cycle != kBreather && random.Chance(0.1 + 0.02 * pack);

    switch (recipe.capacity) {
        case 3: colours += 1; break;
        case 5: colours = std::min(colours - 1, kMaxTubesTall - recipe.emptyTubes); break;
        case 6: colours = std::min(colours - 2, kMaxTubesTall - recipe.emptyTubes); break;
        default: break;
    }
    recipe.colours = std::clamp(colours, 3, kMaxColours);
    // The last pack's challenges at every colour get a third empty tube: the widest board.
    if (pack == packCount_ - 1 && cycle == kChallenge && recipe.colours == kMaxColours && !recipe.spreadFreeSpace)
        recipe.emptyTubes = 3;
    return recipe;
}
