#include <gtest/gtest.h>

#include <random>

#include "BoardFixture.h"

namespace {
const std::vector<std::string> kBoard = {"ABCA", "BCAB", "CABC", "", ""};

class BoardRapidTaps : public BoardFixture, public ::testing::WithParamInterface<unsigned> {
protected:
    // Every ball is in exactly one tube's list or lifted, and no tube holds more than the capacity.
    void ExpectEveryBallAccountedFor() const {
        size_t inLists = 0;
        for (const _TubeFacade* tube : tubes) {
            inLists += tube->listBallCurrentTube().size();
            EXPECT_LE(tube->listBallCurrentTube().size(), 4u);
        }
        EXPECT_EQ(inLists + (playerState->ballCurrentChoosing() ? 1 : 0), balls.size());
    }
};
}  // namespace

// Taps, undos and rebuilds land at random moments inside running lifts, travels, drops and undo
// motions; once everything has settled each ball must be drawn where the lists say it is.
TEST_P(BoardRapidTaps, BallsEndWhereTheListsSayWhateverTheTimingOfTaps) {
    std::mt19937 random(GetParam());
    auto below = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    BuildBoard(kBoard);
    for (int action = 0; action < 300; ++action) {
        const int kind = below(100);
        if (kind < 75)
            Tap(below(static_cast<int>(tubes.size())));
        else if (kind < 97)
            ReplayUndo();
        else
            BuildBoard(kBoard);
        harness.StepFrames(below(14));
        if (action % 50 == 49) ExpectEveryBallAccountedFor();
    }
    Settle();
    ExpectEveryBallAccountedFor();
    ExpectBallsDrawnWhereTheyBelong();
}

INSTANTIATE_TEST_SUITE_P(Seeds, BoardRapidTaps, ::testing::Range(1u, 21u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });
