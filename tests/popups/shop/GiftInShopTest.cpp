/*
 * Plays the shop's random gift from tap to claim and checks coins, owned themes, the look of the
 * board and the scroll position of the list. The steps come at different times: the tap takes the
 * price and stores the theme, the theme is in use after 2 s, the claim button is there by 2.2 s,
 * and the claim shows the theme on the board. The draw is random, so tests either read the winner
 * back from the end of the owned list or leave a single theme to win.
 */
#include "popups/shop/ShopPopupFixture.h"
#include "popups/shop/_GiftInShop.h"

namespace {
class GiftInShopTest : public ShopPopupFixture {
protected:
    _GiftInShop& gift() { return *shop->GetComponent<_GiftInShop>(); }
    bool RandomOn() { return Part("BtnRandom").GetComponent<platform::Button>()->interactable(); }
    float RandomAlpha() { return Part("BtnRandom").GetChild(0)->GetComponent<platform::Image>()->color().a; }
    std::string PictureShown() { return Part("ImageGift").GetComponent<platform::Image>()->sprite(); }
    // Returns a copy, so a list read earlier does not change with the next gift.
    std::vector<std::int32_t> OwnedTubes() { return dataInGame().dataTheme().listThemeTubeUsed; }
    // The coins are set before the tab is tapped, so that the page opens with its button matching
    // them. Tests that stay on the ball page call SetActiveButtonRandom instead.
    void ShowTubePage(std::int32_t coins) {
        dataInGame().set_numCoin(coins);
        Tap("BtnTabTUBE");
        board.harness.StepSeconds(_PopupShop::kDurationSlidePage);
    }
};
}  // namespace

TEST_F(GiftInShopTest, AGiftTakesThePriceOwnsAThemeAtOnceEquipsItAfterTwoSecondsAndTheClaimShowsIt) {
    ShowTubePage(500);  // exactly the price
    ASSERT_TRUE(RandomOn());
    Tap("BtnRandom");
    EXPECT_TRUE(Part("GiftContent").activeSelf());
    EXPECT_EQ(dataInGame().numCoin(), 0);
    EXPECT_EQ(Text("TextNumCoin"), "0");
    EXPECT_FALSE(RandomOn());
    EXPECT_EQ(board.services.analytics.Count("economy_spend"), 1);
    // A new player already owns one tube theme, so a single win makes two.
    ASSERT_EQ(OwnedTubes().size(), 2u) << "owned and stored at the tap";
    const std::int32_t won = OwnedTubes().back();
    EXPECT_NE(won, 0);
    EXPECT_EQ(dataInGame().indexThemeTube(), 0);

    board.harness.StepSeconds(2);
    EXPECT_TRUE(Part("ImageGift").activeSelf());
    EXPECT_EQ(PictureShown(), LookOf(_TypeTabButtonShop::Tube, static_cast<size_t>(won)));
    EXPECT_FLOAT_EQ(Part("ImageGift").transform().localEulerAngles().z, _GiftInShop::kRotationTube);
    EXPECT_EQ(dataInGame().indexThemeTube(), won) << "in use from 2 s";
    // The stored index and the board differ on purpose between 2 s and the claim.
    EXPECT_EQ(BoardLook(_TypeTabButtonShop::Tube), LookOf(_TypeTabButtonShop::Tube, 0)) << "shown only at the claim";
    EXPECT_FALSE(Part("BtnClaim").activeSelf());

    board.harness.StepSeconds(0.2);  // the box has opened
    ASSERT_TRUE(Part("BtnClaim").activeSelf());
    Tap("BtnClaim");
    EXPECT_FALSE(Part("GiftContent").activeSelf());
    EXPECT_FALSE(shop->_isOpeningPopupGift);
    EXPECT_EQ(BoardLook(_TypeTabButtonShop::Tube), LookOf(_TypeTabButtonShop::Tube, static_cast<size_t>(won)));
    EXPECT_TRUE(FaceOf(*Page(_TypeTabButtonShop::Tube).GetChild(static_cast<size_t>(won))).tick);
    EXPECT_FALSE(FaceOf(*Page(_TypeTabButtonShop::Tube).GetChild(0)).tick);
}

TEST_F(GiftInShopTest, TheHandlerDrawsNothingWithoutCoinsOrThemesLeftAndChargesADoubleTapOnce) {
    // One coin below the price of 500, which the test above shows to be just enough.
    ShowTubePage(499);
    EXPECT_FALSE(RandomOn());
    gift().OnClickBtnRandomGift();  // the handler's own check, whatever the button says
    EXPECT_EQ(dataInGame().numCoin(), 499);
    EXPECT_EQ(OwnedTubes().size(), 1u);
    EXPECT_FALSE(Part("GiftContent").activeSelf());

    dataInGame().set_numCoin(5000);
    gift().OnClickBtnRandomGift();
    // The first gift is still opening, so this call must change nothing: 5000 - 500 = 4500, and
    // one new theme.
    gift().OnClickBtnRandomGift();
    EXPECT_EQ(dataInGame().numCoin(), 4500);
    EXPECT_EQ(OwnedTubes().size(), 2u);
    board.harness.StepSeconds(2.2);
    // Ends the open gift, so that the refusal further down cannot come from a gift still in
    // progress.
    Tap("BtnClaim");

    for (std::int32_t tube = 1; tube < 5; ++tube) dataInGame().AddThemeTubeUsed(tube);
    shop->SetActiveButtonRandom();
    EXPECT_FALSE(RandomOn());
    EXPECT_FLOAT_EQ(RandomAlpha(), _ButtonRandomGift::kAlphaOff);
    // 4500 coins would pay for nine gifts, so having no theme left is the sole reason to refuse.
    gift().OnClickBtnRandomGift();
    EXPECT_EQ(dataInGame().numCoin(), 4500);
    EXPECT_FALSE(Part("GiftContent").activeSelf());
}

TEST_F(GiftInShopTest, TheLastThemeOfAKindTurnsTheButtonOffAndLeavesTheLevelGiftDraw) {
    // With theme 0 owned from the start this leaves theme 4 as the one possible win.
    for (std::int32_t tube : {1, 2, 3}) dataInGame().AddThemeTubeUsed(tube);
    // 1500 coins remain after the gift, so the button goes off for lack of themes, not of coins.
    ShowTubePage(2000);
    ASSERT_TRUE(RandomOn());
    Tap("BtnRandom");
    EXPECT_EQ(OwnedTubes().back(), 4);
    EXPECT_FALSE(RandomOn());
    EXPECT_EQ(themeInGame().dataConfigRandomGift().ratioReceivedTube, 0);
}

TEST_F(GiftInShopTest, TheFirstBallGiftIsTheme8AndTheListJumpsToItsRow) {
    dataInGame().set_numCoin(500);
    shop->SetActiveButtonRandom();
    Tap("BtnRandom");
    EXPECT_EQ(dataInGame().dataTheme().listThemeBallUsed.back(), 8);
    board.harness.StepSeconds(2);
    EXPECT_EQ(dataInGame().indexThemeBall(), 8);
    EXPECT_FLOAT_EQ(Part("ImageGift").transform().localScale().x, _GiftInShop::kScaleBall);
    // 10 themes in rows of 3: theme 8 stands in row 2 of 4.
    EXPECT_NEAR(PageScroll(_TypeTabButtonShop::Ball).verticalNormalizedPosition(), 1 - 2.0f / 3, 1e-3f);
}

// The last theme left stands in the list's last row: the list scrolls down until the whole cell
// is inside its viewport.
TEST_F(GiftInShopTest, TheWonCellInTheLastRowIsWhollyInsideTheList) {
    // Theme 9 is the one left, and 9 / 3 puts it in row 3, the last.
    for (int n = 1; n <= 8; ++n) dataInGame().AddThemeBallUsed(n);
    dataInGame().set_numCoin(500);
    shop->SetActiveButtonRandom();
    Tap("BtnRandom");
    ASSERT_EQ(dataInGame().dataTheme().listThemeBallUsed.back(), 9);
    board.harness.StepSeconds(2);
    platform::ScrollRect& list = PageScroll(_TypeTabButtonShop::Ball);
    // GetChild(9) below needs at least ten cells.
    ASSERT_GT(list.content()->gameObject().childCount(), 9u);
    // Corner 0 is at the bottom and corner 1 at the top, so two comparisons cover the cell's whole
    // height.
    const auto cell = list.content()->gameObject().GetChild(9)->GetComponent<platform::RectTransform>()->WorldCorners();
    const auto view = list.viewport()->WorldCorners();
    EXPECT_GE(cell[0].y, view[0].y - 1e-3f) << "the cell's bottom is below the list";
    EXPECT_LE(cell[1].y, view[1].y + 1e-3f) << "the cell's top is above the list";
}

TEST(GiftInShopScrollTest, TheRowOfTheWonCellIsBroughtIntoViewInsideTheList) {
    // The position is 1 - row / (rows - 1), with rows rounded up. For 25 themes in 3 columns there
    // are 9 rows; cell 9 is in row 3, which gives 1 - 3/8 = 0.625. A single row would divide by
    // zero, hence its fixed 1, and an index past either end takes the position of that end.
    const struct {
        int themes, columns, index;
        float position;
    } cases[] = {
        {24, 3, 0, 1},       {24, 3, 3, 1 - 1 / 7.0f}, {24, 3, 23, 0},  // 8 rows, from top to bottom
        {25, 3, 9, 1 - 3 / 8.0f}, {7, 3, 6, 0},        {3, 3, 2, 1},    // a single row stays at the top
        {10, 0, 4, 1 - 4 / 9.0f},                                       // no columns count as one
        {10, 3, 99, 0},      {10, 3, -1, 1},           {0, 3, 0, 1},    // outside the list, or none
    };
    for (const auto& c : cases)
        EXPECT_NEAR(_GiftInShop::GetValueFixPosScrollRect(c.themes, c.columns, c.index), c.position, 1e-5f)
            << c.themes << " themes, " << c.columns << " columns, cell " << c.index;
}
