/*
 * Deals the levels one by one in plan order and sorts them into packs. The fingerprints of
 * accepted levels collect in one set that is handed to every later deal, so a level's result can
 * depend on those before it as well as on its own random source.
 */
#include "tools/content/_ContentGenerator.h"

#include <stdexcept>
#include <unordered_set>

#include "platform/core/Log.h"
#include "tools/content/_ContentPlan.h"
#include "tools/content/_LevelFingerprint.h"
#include "tools/content/_LevelGenerator.h"

std::vector<_GeneratedPack> _ContentGenerator::Generate() const {
    const _ContentPlan plan(packCount_);
    const _LevelSolver solver;
    const _LevelGenerator generator(solver);
    std::unordered_set<std::string> taken;
    std::vector<_GeneratedPack> packs(packCount_);
    for (int level = 0; level < packCount_ * _ContentPlan::kLevelsPerPack; ++level) {
        _ContentRandom random(seed_ ^ (0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(level + 1)));
        _LevelRecipe recipe = plan.RecipeFor(level, random);
        std::optional<_GeneratedLevel> made = generator.Generate(recipe, random, taken);
        // The second try keeps the colours and capacity and goes on with the same random source,
        // so it draws new numbers. A recipe that already had two empty tubes and no spread is not
        // retried.
        if (!made && (recipe.emptyTubes < 2 || recipe.spreadFreeSpace)) {
            platform::Log::Warning(platform::Cat("level ", level, ": no good tight deal, dealing two empty tubes"));
            recipe.emptyTubes = 2;
            recipe.spreadFreeSpace = false;
            made = generator.Generate(recipe, random, taken);
        }
        if (!made) throw std::runtime_error(platform::Cat("level ", level, ": no solvable deal found"));
        // The fingerprint must be taken before the level is moved into its pack.
        taken.insert(_LevelFingerprint::Of(made->level));
        _GeneratedPack& pack = packs[level / _ContentPlan::kLevelsPerPack];
        pack.levels.data.push_back(std::move(made->level));
        pack.proofs.push_back(std::move(made->proof));
    }
    return packs;
}
