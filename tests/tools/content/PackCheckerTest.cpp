/*
 * Feeds small hand-made packs to the pack checker and compares its whole problem list, texts and
 * order included. One checker takes several packs in turn and gathers problems and the level count
 * across them, so a level can be reported as a repeat of one in an earlier pack.
 */
#include <gtest/gtest.h>

#include "tools/content/_PackChecker.h"

namespace {
// Sets just the capacity and the ball colours, with one inner list per tube; tube positions keep
// their defaults.
_DataJsonLevel Level(int capacity, const std::vector<std::vector<int>>& tubes) {
    _DataJsonLevel level;
    level.numMaxBallInTube = capacity;
    for (const auto& colours : tubes) {
        _DataTubeInLevel tube;
        for (int c : colours) tube.dataBallInLevels.push_back({static_cast<_IdOfBall>(c), 0});
        level.dataTubeInLevels.push_back(tube);
    }
    return level;
}
}  // namespace

TEST(PackCheckerTest, NamesEveryLevelThatCannotShip) {
    const _ListDataLevel first{{
        Level(3, {{0, 1, 0}, {1, 0, 1}, {}}),               // good
        Level(3, {{2, 2, 2}, {}}),                          // already won
        Level(3, {{1, 0, 2}, {1, 2, 0}, {1, 0, 2}, {}}),    // cannot be won
    }};
    const _ListDataLevel second{{
        Level(3, {{5, 4, 5}, {4, 5, 4}, {}}),               // the first level recoloured
        Level(4, {{0, 1, 0, 1}, {1, 0, 1, 0}, {}, {}}),     // good, but its proof is wrong
    }};
    // The first proof is legal but too short: a 5 goes to the empty tube, then a 4 joins [5 4],
    // and nothing is complete. The second stops after one move.
    const std::vector<std::vector<_LevelMove>> proofs = {{{0, 2}, {1, 0}}, {{0, 2}}};

    const _LevelSolver solver;
    _PackChecker checker(solver);
    // Passing no proofs is accepted, so these levels are judged without one. This pack must go
    // first, as the recoloured level in the second is named as a repeat of it.
    checker.Check("first", first);
    checker.Check("second", second, &proofs);
    EXPECT_EQ(checker.levelsChecked(), 5);
    EXPECT_EQ(checker.problems(), (std::vector<std::string>{
                                      "first entry 1: already won before the first move",
                                      "first entry 2: cannot be won without the extra tube",
                                      "second entry 0: the same level as first entry 0",
                                      "second entry 0: its proof does not win it",
                                      "second entry 1: its proof does not win it",
                                  }));
}

TEST(PackCheckerTest, ProofOfTheWrongLengthIsAProblem) {
    const _ListDataLevel pack{{Level(3, {{0, 1, 0}, {1, 0, 1}, {}})}};
    const std::vector<std::vector<_LevelMove>> none;
    const _LevelSolver solver;
    _PackChecker checker(solver);
    // A pointer to an empty list is not the same as no list: it stands for a proof with 0 entries
    // and is held against the pack's one level.
    checker.Check("p", pack, &none);
    EXPECT_EQ(checker.problems(), (std::vector<std::string>{"p: the proof holds 0 entries, the pack 1"}));
}
