/*
 * Checks how a random gift is chosen: which kind a draw falls on, then which theme of that kind is
 * picked. The first tests hand the draw in as a number, so the edges of the bands can be checked
 * exactly. The scene tests run the pickers on saved data and arrange the weights so that one
 * outcome is possible whatever is drawn. A picker with nothing left gives no value, and the kind
 * draw then falls back to coins.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "data/_KeyDataInGame.h"
#include "popups/GiftFixture.h"
#include "popups/_GiftBallShow.h"
#include "popups/_GiftThemeShow.h"
#include "popups/_GiftTubeShow.h"
#include "popups/_RandomReceiveGift.h"
#include "popups/_RandomThemePicker.h"

using Candidate = _RandomThemePicker::Candidate;

TEST(GiftKindDrawTest, BandsFollowTheWeightsAsTheyAreNow) {
    struct Case {
        _DataConfigRandomGift weights;
        std::vector<std::pair<int, _TypeGift>> draws;
    };
    // The first four numbers are the widths of the Ball, Theme, Tube and Coin bands, the fifth is
    // the range drawn from. Widths 10, 10, 10, 70 start the bands at 0, 10, 20 and 30, and the
    // draws sit on both ends of each.
    const Case cases[] = {
        {{10, 10, 10, 70, 100},
         {{0, _TypeGift::Ball}, {9, _TypeGift::Ball}, {10, _TypeGift::Theme}, {19, _TypeGift::Theme},
          {20, _TypeGift::Tube}, {29, _TypeGift::Tube}, {30, _TypeGift::Coin}, {99, _TypeGift::Coin}}},
        // Every background owned: Theme zeroed, the range is 90.
        {{10, 0, 10, 70, 90},
         {{9, _TypeGift::Ball}, {10, _TypeGift::Tube}, {19, _TypeGift::Tube}, {20, _TypeGift::Coin}, {89, _TypeGift::Coin}}},
    };
    for (const Case& c : cases)
        for (const auto& [r, kind] : c.draws) EXPECT_EQ(_RandomReceiveGift::TypeGiftAt(c.weights, r), kind) << "r " << r;
}

TEST(ThemePickerTest, WalkTakesTheFirstCandidateWhoseRunningSumExceedsTheDraw) {
    // The running sums are 1, 1 and 4: a draw of 0 stops at id 2, while 1 to 3 pass it and also id
    // 3, whose weight of 0 adds nothing.
    const std::vector<Candidate> candidates{{2, 1}, {3, 0}, {4, 3}};
    EXPECT_EQ(_RandomThemePicker::PickAt(candidates, 0), 2);
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(_RandomThemePicker::PickAt(candidates, r), 4) << r;
    // All remaining weights 0: the draw is 0 and the walk falls back to the first candidate.
    EXPECT_EQ(_RandomThemePicker::Pick({{0, 5}, {1, 5}, {2, 0}, {3, 0}, {4, 0}}, {0, 1}), 2);
    EXPECT_EQ(_RandomThemePicker::Pick({{0, 5}, {1, 5}}, {1, 0}), std::nullopt);
}

TEST(ThemePickerTest, EachOwnedEntryRemovesOneCandidate) {
    // The ids start as 0 to 3. The second 2 finds nothing more to remove and 9 matches no
    // candidate, so 1 and 3 are left.
    const auto left = _RandomThemePicker::WithoutOwned(_RandomThemePicker::ByPosition({1, 1, 1, 1}), {2, 2, 0, 9});
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].id, 1);
    EXPECT_EQ(left[1].id, 3);
}

class GiftPickerSceneTest : public GiftFixture {};

TEST_F(GiftPickerSceneTest, FirstBallPickOffersThemeEightOnceAndSavesTheFlag) {
    std::vector<std::int32_t> weights(kBalls, 0);
    weights[3] = 1;  // by weight, only theme 3 can come
    StartTheme({}, weights);
    _GiftBallShow picker(*dataInGame, *theme);
    // Asking whether the offer is due does not spend it; the pick does.
    EXPECT_TRUE(picker.IsFirstGiftBall8Due());
    EXPECT_EQ(picker.GetRandomIdThemeBall(), 8);
    EXPECT_TRUE(ThemesOnDisk().isShowGiftIsBallId8);
    EXPECT_FALSE(picker.IsFirstGiftBall8Due());
    EXPECT_EQ(picker.GetRandomIdThemeBall(), 3);
}

TEST_F(GiftPickerSceneTest, WithThemeEightOwnedTheFirstPickSpendsTheOfferAndIsWeighted) {
    std::vector<std::int32_t> weights(kBalls, 0);
    weights[5] = 1;
    StartTheme({}, weights);
    dataInGame->AddThemeBallUsed(8);
    _GiftBallShow picker(*dataInGame, *theme);
    EXPECT_FALSE(picker.IsFirstGiftBall8Due());
    EXPECT_EQ(picker.GetRandomIdThemeBall(), 5);
    EXPECT_TRUE(ThemesOnDisk().isShowGiftIsBallId8);
}

TEST_F(GiftPickerSceneTest, PickersGiveNoneOnceTheWholeCatalogueIsOwned) {
    StartTheme();
    // Each loop starts after the themes the save already owns: backgrounds 0 and 1, but only
    // number 0 of the others.
    for (int n = 1; n < kTubes; ++n) dataInGame->AddThemeTubeUsed(n);
    for (int n = 2; n < kBackGrounds; ++n) dataInGame->AddThemeBackGroundUsed(n);
    for (int n = 1; n < kBalls; ++n) dataInGame->AddThemeBallUsed(n);
    dataInGame->set_isShowGiftIsBallId8(true);
    EXPECT_EQ(_GiftTubeShow(*dataInGame, *theme).GetIndexRandomThemTube(), std::nullopt);
    EXPECT_EQ(_GiftThemeShow(*dataInGame, *theme).GetIndexRandomThemeBackGround(), std::nullopt);
    EXPECT_EQ(_GiftBallShow(*dataInGame, *theme).GetRandomIdThemeBall(), std::nullopt);
}

TEST_F(GiftPickerSceneTest, KindDrawNeverGivesAKindWithNothingLeft) {
    // Only the Tube band has weight; its catalogue is owned whole, but the weight is still
    // there as a designer left it (the theme component was not told).
    StartTheme({0, 0, 100, 0, 100});
    _RandomReceiveGift gift(imageGift, {}, textCoin, *theme, *dataInGame, {}, {});
    EXPECT_EQ(gift.RandomTypeGit(), _TypeGift::Tube);
    for (int n = 1; n < kTubes; ++n) dataInGame->AddThemeTubeUsed(n);
    // The draw still lands in the Tube band, so Coin can only come from a look at what is left to
    // own.
    EXPECT_EQ(gift.RandomTypeGit(), _TypeGift::Coin);
}

TEST_F(GiftPickerSceneTest, ARangeOfZeroAlwaysGivesCoin) {
    // A zero range with weights left in the bands too: a draw over it would land in the Ball band.
    StartTheme({10, 10, 10, 0, 0});
    _RandomReceiveGift gift(imageGift, {}, textCoin, *theme, *dataInGame, {}, {});
    for (int i = 0; i < 5; ++i) EXPECT_EQ(gift.RandomTypeGit(), _TypeGift::Coin);
}
