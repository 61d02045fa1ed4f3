/*
 * Checks the level packs that ship with the game, together with the proof file beside each pack.
 * The suite loads them once into static storage, and the tests then read that shared data without
 * changing it. They cover uniqueness and winnability, a solver sample, tube positions, and how
 * difficulty and layouts develop from pack to pack.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "board/_FileLevel.h"
#include "board/_LevelPackReader.h"
#include "platform/save/AtomicFile.h"
#include "tools/content/_ContentFiles.h"
#include "tools/content/_LevelFingerprint.h"
#include "tools/content/_LevelProofFile.h"
#include "tools/content/_LevelSolver.h"
#include "tools/content/_PackSummary.h"
#include "tools/content/_TubeLayoutPositions.h"

namespace {
// Entry k of the proofs belongs to entry k of the levels, so the two lists must have the same
// length.
struct ShippedPack {
    std::string path;
    _ListDataLevel levels;
    _LevelProofFile::Proofs proofs;
};

// Every shipped pack, read the way the game reads it, with the proof beside it.
class ShippedContentTest : public ::testing::Test {
protected:
    // A failed ASSERT leaves this function at once, so packs_ may then hold only the packs read
    // before the failure.
    static void SetUpTestSuite() {
        const std::optional<_FileLevel> list = _FileLevel::Load(_FileLevel::AssetPath());
        ASSERT_TRUE(list) << "the shipped pack list does not load";
        fileLevel_ = *list;
        for (int p = 0; p < list->PackCount(); ++p) {
            std::optional<_ListDataLevel> levels = _LevelPackReader::ReadListed(*list, p);
            ASSERT_TRUE(levels) << list->pathFileLevel[p];
            // Paths in the list are relative to the resource root; the proof's path is derived
            // from the full pack path.
            const std::filesystem::path file = platform::Resources::Default().root() / list->pathFileLevel[p];
            const std::optional<std::string> text = platform::AtomicFile::ReadWhole(_ContentFiles::ProofPathFor(file));
            ASSERT_TRUE(text) << "no proof beside " << file;
            std::string error;
            std::optional<_LevelProofFile::Proofs> proofs = _LevelProofFile::Parse(*text, error);
            ASSERT_TRUE(proofs) << file << ": " << error;
            packs_.push_back({list->pathFileLevel[p], std::move(*levels), std::move(*proofs)});
        }
    }
    static void TearDownTestSuite() { packs_.clear(); }

    static _FileLevel fileLevel_;
    static std::vector<ShippedPack> packs_;
};
_FileLevel ShippedContentTest::fileLevel_;
std::vector<ShippedPack> ShippedContentTest::packs_;

int EmptyTubes(const _DataJsonLevel& level) {
    int empty = 0;
    for (const _DataTubeInLevel& tube : level.dataTubeInLevels) empty += tube.dataBallInLevels.empty();
    return empty;
}
}  // namespace

TEST_F(ShippedContentTest, EveryLevelIsNewNotWonAndItsProofWinsItWithoutTheExtraTube) {
    // Without packs the loops below would check nothing and the test would pass.
    ASSERT_GE(packs_.size(), 10u);
    std::map<std::string, std::string> seen;
    int levels = 0;
    for (const ShippedPack& pack : packs_) {
        // Must hold before the loop, which uses one index for both lists.
        ASSERT_EQ(pack.proofs.size(), pack.levels.data.size()) << pack.path;
        for (std::size_t k = 0; k < pack.levels.data.size(); ++k, ++levels) {
            const std::string where = pack.path + " entry " + std::to_string(k);
            const _DataJsonLevel& level = pack.levels.data[k];
            // On a repeat, emplace keeps the entry already there, so first->second names the
            // earlier level and the message can point to both.
            const auto [first, fresh] = seen.emplace(_LevelFingerprint::Of(level), where);
            EXPECT_TRUE(fresh) << where << " repeats " << first->second;

            // The start position is examined before the replay, because the replay changes this
            // board.
            _LevelBoard board = _LevelBoard::FromLevel(level);
            EXPECT_FALSE(board.IsWon()) << where;
            for (int t = 0; t < board.tubeCount(); ++t) EXPECT_FALSE(board.IsTubeComplete(t)) << where << " tube " << t;
            EXPECT_TRUE(board.Replay(pack.proofs[k])) << where << ": the proof breaks the tap rules";
            EXPECT_TRUE(board.IsWon()) << where << ": the proof does not win";
        }
    }
    EXPECT_GE(levels, 1000);
}

TEST_F(ShippedContentTest, SolverWinsASampleOfLevels) {
    const _LevelSolver solver;
    // Steps through entries 0, 23, 46 and so on, so a pack of 100 levels gives five searches. The
    // proof replay above already covers the levels skipped here.
    for (const ShippedPack& pack : packs_)
        for (std::size_t k = 0; k < pack.levels.data.size(); k += 23) {
            const _LevelSolution solution = solver.Solve(_LevelBoard::FromLevel(pack.levels.data[k]));
            EXPECT_EQ(solution.status, _LevelSolution::Status::Solved) << pack.path << " entry " << k;
        }
}

TEST_F(ShippedContentTest, TubesStandWhereTheLayoutPutsThem) {
    for (const ShippedPack& pack : packs_)
        for (std::size_t k = 0; k < pack.levels.data.size(); ++k) {
            const _DataJsonLevel& level = pack.levels.data[k];
            const int tubes = static_cast<int>(level.dataTubeInLevels.size());
            // Recomputes the layout from the tube count and capacity alone, so changing the layout
            // rules without regenerating the packs fails here.
            const auto positions = _TubeLayoutPositions::Place(tubes, level.numMaxBallInTube);
            for (int t = 0; t < tubes; ++t) {
                EXPECT_EQ(level.dataTubeInLevels[t].posTube.x, _TubeLayoutPositions::Stored(positions[t].x));
                EXPECT_EQ(level.dataTubeInLevels[t].posTube.y, _TubeLayoutPositions::Stored(positions[t].y));
            }
            // Tall tubes stay in two rows even after the extra tube is added.
            if (level.numMaxBallInTube >= 5) {
                // Eleven tubes and the extra one make 12, the largest count that still stands in
                // two rows.
                EXPECT_LE(tubes, 11) << pack.path << " entry " << k;
            }
        }
}

TEST_F(ShippedContentTest, StartsGentlyGrowsAndUsesEveryLayout) {
    const _DataJsonLevel& firstLevel = packs_.front().levels.data.front();
    EXPECT_EQ(_PackSummary::Colours(firstLevel), 3);
    EXPECT_EQ(EmptyTubes(firstLevel), 2);
    EXPECT_EQ(firstLevel.numMaxBallInTube, 4);

    std::set<std::string> layouts;
    std::map<int, int> capacities;
    double previousAverage = 0;
    int mostColours = 0;
    for (const ShippedPack& pack : packs_) {
        double colours = 0;
        for (const _DataJsonLevel& level : pack.levels.data) {
            const int tubes = static_cast<int>(level.dataTubeInLevels.size());
            // Capacity is part of the name only for two rows, so four tubes count as "one row"
            // whatever they hold.
            layouts.insert(tubes <= 4    ? "one row"
                           : tubes <= 12 ? "two rows, capacity " + std::to_string(level.numMaxBallInTube)
                                         : "three rows");
            ++capacities[level.numMaxBallInTube];
            colours += _PackSummary::Colours(level);
            // Comparing addresses picks out the last pack, the one that has to reach the full 16
            // colours.
            if (&pack == &packs_.back()) mostColours = std::max(mostColours, _PackSummary::Colours(level));
        }
        const double average = colours / static_cast<double>(pack.levels.data.size());
        // The average must rise strictly; an equal one fails. An empty pack fails too, since 0
        // divided by 0 gives NaN and no comparison with NaN holds.
        EXPECT_GT(average, previousAverage) << pack.path << " is no harder than the pack before it";
        previousAverage = average;
    }
    EXPECT_EQ(mostColours, 16);
    // Compares whole sets, so a layout that is missing and one that is not expected both fail.
    EXPECT_EQ(layouts, (std::set<std::string>{"one row", "two rows, capacity 3", "two rows, capacity 4",
                                              "two rows, capacity 5", "two rows, capacity 6", "three rows"}));
    int total = 0;
    for (auto [capacity, count] : capacities) total += count;
    // Doubling the count avoids a division: of 1000 levels, 501 pass and 500 do not.
    EXPECT_GT(capacities[4] * 2, total) << "capacity 4 is most levels";
}
