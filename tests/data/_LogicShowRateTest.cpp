/*
 * Checks after which completed levels the rating popup is offered. AnswersAt sets a level and asks
 * once for each entry; the logic keeps its count between calls, so the order of the levels matters
 * within a test.
 */
#include "data/_LogicShowRate.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/_DataPopupRate.h"
#include "presentation/PresentationFixture.h"

namespace {
class LogicShowRateTest : public PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        // std::ref passes the fixture's own object, so a start level changed later in a test still
        // reaches the logic.
        container.Bind<_LogicShowRate>().WithArguments(std::ref(dataPopupRate));
        dataInGame->set_isTutorial(false);
    }
    // The answers of one check at each level, in order.
    std::vector<bool> AnswersAt(const std::vector<int>& levels) {
        std::vector<bool> answers;
        for (int level : levels) {
            dataInGame->set_numCurrentLevel(level);
            answers.push_back(logic().IsShowPopupRateWhenCompleteLevel());
        }
        return answers;
    }
    _LogicShowRate& logic() { return container.Resolve<_LogicShowRate>(); }

    _DataPopupRate dataPopupRate{.numLevelStartShowRate = 3, .distanceLevelShowRate = 2};
};

TEST_F(LogicShowRateTest, OffersAtTheStartLevelThenAfterEveryDistanceChecks) {
    // With a distance of 2, two checks are passed over and the next one offers: 3 offers, 4 and 5
    // pass, 6 offers.
    EXPECT_EQ(AnswersAt({3, 4, 5, 6, 7, 8, 9}), (std::vector<bool>{true, false, false, true, false, false, true}));
}

TEST_F(LogicShowRateTest, AtTheStartLevelEveryCheckOffersAndCountsNothing) {
    EXPECT_EQ(AnswersAt({3, 3, 3, 4, 5, 6}), (std::vector<bool>{true, true, true, false, false, true}));
}

TEST_F(LogicShowRateTest, NeverOffersBelowTheStartOrInTheTutorialAndCountsNothingThen) {
    EXPECT_EQ(AnswersAt({0, 1, 2}), (std::vector<bool>{false, false, false}));
    dataInGame->set_isTutorial(true);
    // Outside the tutorial these levels would give an offer at 7, the third check.
    EXPECT_EQ(AnswersAt({5, 6, 7}), (std::vector<bool>{false, false, false}));
    dataInGame->set_isTutorial(false);
    // The count starts from nothing: two checks passed over, then the offer.
    EXPECT_EQ(AnswersAt({4, 5, 6}), (std::vector<bool>{false, false, true}));
}

TEST_F(LogicShowRateTest, NeverOffersOnceARatingWasSubmitted) {
    dataInGame->set_isShowRate(false);
    EXPECT_EQ(AnswersAt({3, 4, 5, 6}), (std::vector<bool>{false, false, false, false}));
}

TEST_F(LogicShowRateTest, ReadsTheStartLevelTheRemoteSettingsWroteIntoTheAsset) {
    dataPopupRate.numLevelStartShowRate = 10;
    // Level 3 offered under the old start level; now it lies below 10.
    EXPECT_EQ(AnswersAt({3, 10}), (std::vector<bool>{false, true}));
}
}  // namespace
