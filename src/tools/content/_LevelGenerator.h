#pragma once
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "tools/content/_ContentRandom.h"
#include "tools/content/_GeneratedLevel.h"
#include "tools/content/_LevelRecipe.h"
#include "tools/content/_LevelSolver.h"

// Deals levels for a recipe and keeps only good ones: not already won, no tube complete at the
// start, solvable without the extra tube, and not a copy of a level already taken. Of the first
// few good deals it keeps the one the recipe's pick asks for (shortest or longest solution).
class _LevelGenerator {
public:
    static constexpr int kCandidates = 3;
    static constexpr int kMaxDeals = 2000;

    explicit _LevelGenerator(const _LevelSolver& solver) : solver_(solver) {}

    // Nothing when no good deal turned up within kMaxDeals.
    std::optional<_GeneratedLevel> Generate(const _LevelRecipe& recipe, _ContentRandom& random,
                                            const std::unordered_set<std::string>& taken) const;

    // One deal: the recipe's balls shuffled into its tubes at the layout's positions.
    static _DataJsonLevel Deal(const _LevelRecipe& recipe, _ContentRandom& random);

private:
    static std::vector<int> TubeHeights(const _LevelRecipe& recipe, _ContentRandom& random);
    static bool HasCompleteTube(const _LevelBoard& board);

    const _LevelSolver& solver_;
};
