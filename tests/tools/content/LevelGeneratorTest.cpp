/*
 * Checks generated levels by playing them: the proof that comes with a level is replayed on a
 * board built from it and must win. Other tests cover repeatability and uniqueness, where one seed
 * must give the same result again and a level whose fingerprint is already taken must not come
 * back, even with its colours exchanged.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tools/content/_ContentGenerator.h"
#include "tools/content/_LevelFingerprint.h"
#include "tools/content/_LevelGenerator.h"
#include "tools/content/_TubeLayoutPositions.h"

namespace {
// Compares the level with its recipe first, then plays the proof. The tube count is asserted
// before the loop because positions are indexed by tube.
void ExpectGoodLevel(const _LevelRecipe& recipe, const _GeneratedLevel& made) {
    const _DataJsonLevel& level = made.level;
    EXPECT_EQ(level.numMaxBallInTube, recipe.capacity);
    ASSERT_EQ(static_cast<int>(level.dataTubeInLevels.size()), recipe.tubeCount());
    const auto positions = _TubeLayoutPositions::Place(recipe.tubeCount(), recipe.capacity);
    std::map<_IdOfBall, int> perColour;
    int emptyTubes = 0;
    for (std::size_t t = 0; t < level.dataTubeInLevels.size(); ++t) {
        const _DataTubeInLevel& tube = level.dataTubeInLevels[t];
        EXPECT_LE(static_cast<int>(tube.dataBallInLevels.size()), recipe.capacity);
        // Levels keep coordinates in stored form, so the computed position goes through the same
        // conversion before the exact comparison.
        EXPECT_EQ(tube.posTube.x, _TubeLayoutPositions::Stored(positions[t].x));
        EXPECT_EQ(tube.posTube.y, _TubeLayoutPositions::Stored(positions[t].y));
        emptyTubes += tube.dataBallInLevels.empty();
        for (const _DataBallInLevel& ball : tube.dataBallInLevels) ++perColour[ball.idOfBall];
    }
    EXPECT_EQ(static_cast<int>(perColour.size()), recipe.colours);
    // A colour needs exactly one tube's worth of balls: fewer could not complete a tube, and more
    // would leave some over.
    for (auto [colour, count] : perColour) EXPECT_EQ(count, recipe.capacity);
    // With spread free space the gaps may lie in partly filled tubes, so the number of wholly
    // empty tubes is not fixed.
    if (!recipe.spreadFreeSpace) {
        EXPECT_EQ(emptyTubes, recipe.emptyTubes);
    }

    _LevelBoard board = _LevelBoard::FromLevel(level);
    for (int t = 0; t < board.tubeCount(); ++t) EXPECT_FALSE(board.IsTubeComplete(t));
    EXPECT_TRUE(board.Replay(made.proof));
    EXPECT_TRUE(board.IsWon());
}
}  // namespace

TEST(LevelGeneratorTest, DealsSolvableLevelsForEveryKindOfRecipe) {
    _LevelRecipe tight;
    tight.emptyTubes = 1;
    _LevelRecipe spread;
    spread.colours = 7, spread.capacity = 5, spread.spreadFreeSpace = true;
    _LevelRecipe wide;
    wide.colours = 16, wide.capacity = 4, wide.emptyTubes = 3, wide.pick = _LevelRecipe::Pick::Harder;
    _LevelRecipe tall;
    tall.colours = 9, tall.capacity = 6, tall.emptiesAnywhere = true;
    _LevelRecipe small;
    small.capacity = 3, small.pick = _LevelRecipe::Pick::Easier;

    const _LevelSolver solver;
    const _LevelGenerator generator(solver);
    for (const _LevelRecipe& recipe : {tight, spread, wide, tall, small}) {
        // Restarting from the same seed for each recipe keeps a result independent of the recipes
        // before it in the list.
        _ContentRandom random(11);
        const auto made = generator.Generate(recipe, random, {});
        ASSERT_TRUE(made) << recipe.colours << " colours, capacity " << recipe.capacity;
        ExpectGoodLevel(recipe, *made);
    }
}

TEST(LevelGeneratorTest, NeverRepeatsATakenLevelEvenRecoloured) {
    _LevelRecipe recipe;
    const _LevelSolver solver;
    const _LevelGenerator generator(solver);
    _ContentRandom first(5);
    const auto made = generator.Generate(recipe, first, {});
    ASSERT_TRUE(made);

    _DataJsonLevel recoloured = made->level;
    // Taking the id from 15 maps 0 to 15 one to one onto itself, for example 0 to 15 and 3 to 12,
    // so no two colours merge and the puzzle stays the same.
    for (_DataTubeInLevel& tube : recoloured.dataTubeInLevels)
        for (_DataBallInLevel& ball : tube.dataBallInLevels)
            ball.idOfBall = static_cast<_IdOfBall>(15 - static_cast<int>(ball.idOfBall));
    EXPECT_EQ(_LevelFingerprint::Of(recoloured), _LevelFingerprint::Of(made->level));

    // First shows that seed 5 reproduces the level. Only then does the next call prove something:
    // with the same seed and that fingerprint taken, the generator has to move on to a different
    // level.
    _ContentRandom same(5);
    EXPECT_EQ(generator.Generate(recipe, same, {})->level, made->level);
    _ContentRandom again(5);
    const auto other = generator.Generate(recipe, again, {_LevelFingerprint::Of(recoloured)});
    ASSERT_TRUE(other);
    EXPECT_NE(_LevelFingerprint::Of(other->level), _LevelFingerprint::Of(made->level));
}

TEST(ContentGeneratorTest, SameSeedSamePacksAndNoLevelTwice) {
    const std::vector<_GeneratedPack> packs = _ContentGenerator(77, 1).Generate();
    ASSERT_EQ(packs.size(), 1u);
    EXPECT_EQ(packs[0].levels.data.size(), 100u);
    EXPECT_EQ(packs[0].proofs.size(), 100u);
    EXPECT_EQ(_ContentGenerator(77, 1).Generate()[0].levels, packs[0].levels);
    EXPECT_NE(_ContentGenerator(78, 1).Generate()[0].levels, packs[0].levels);

    std::set<std::string> seen;
    for (const _DataJsonLevel& level : packs[0].levels.data)
        EXPECT_TRUE(seen.insert(_LevelFingerprint::Of(level)).second);
}
