#include "data/_SettingsGamePlay.h"
#include "popups/shop/ShopPopupFixture.h"

namespace {
class PopupShopTest : public ShopPopupFixture {
protected:
    bool TabIsCurrent(const char* name) { return Part(name).GetChild(0)->activeSelf() && !Part(name).GetChild(1)->activeSelf(); }
    void Swipe(platform::Vec2 from, platform::Vec2 to) { board.harness.DragScreen(from, to, 6); }
    // A horizontal swipe over the page list, the finger moving left (to the next page) or right.
    void SwipeToNext() { Swipe({450, 600}, {150, 620}); }
    void SwipeToPrevious() { Swipe({150, 600}, {450, 620}); }
    int Events(const std::string& name) { return board.services.analytics.Count(name); }
};
}  // namespace

TEST_F(PopupShopTest, TabsShowTheirPageWithItsTitleMarkersAndPrice) {
    EXPECT_NEAR(StripPosition(), 0, 1e-3f);
    Tap("BtnTabTUBE");
    EXPECT_EQ(shop->typeTabCurrentShop(), _TypeTabButtonShop::Tube);
    EXPECT_EQ(Text("NameTab"), "TUBE");
    EXPECT_TRUE(TabIsCurrent("BtnTabTUBE"));
    EXPECT_FALSE(TabIsCurrent("BtnTabBALL"));
    board.harness.StepSeconds(_PopupShop::kDurationSlidePage);
    EXPECT_NEAR(StripPosition(), 0.5f, 1e-3f);
    Tap("BtnTabTHEME");
    board.harness.StepSeconds(_PopupShop::kDurationSlidePage);
    EXPECT_NEAR(StripPosition(), 1, 1e-3f);
    EXPECT_EQ(Text("NameTab"), "THEME");
    EXPECT_EQ(shop->GetContentView(_TypeTabButtonShop::Theme), &Page(_TypeTabButtonShop::Theme));
    EXPECT_THROW(shop->GetContentView(static_cast<_TypeTabButtonShop>(3)), std::runtime_error);
}

TEST_F(PopupShopTest, SwipesTurnPagesWithinTheStripAndTapsOrDiagonalDragsDoNot) {
    PageScroll(_TypeTabButtonShop::Ball).set_verticalNormalizedPosition(0);
    SwipeToPrevious();  // on the first page: it shows again, from its top
    EXPECT_EQ(shop->typeTabCurrentShop(), _TypeTabButtonShop::Ball);
    EXPECT_NEAR(PageScroll(_TypeTabButtonShop::Ball).verticalNormalizedPosition(), 1, 1e-3f);
    SwipeToNext();
    SwipeToNext();
    SwipeToNext();  // past the last page: it stays
    EXPECT_EQ(shop->typeTabCurrentShop(), _TypeTabButtonShop::Theme);
    SwipeToPrevious();
    EXPECT_EQ(shop->typeTabCurrentShop(), _TypeTabButtonShop::Tube);

    board.harness.TapScreen({300, 600});
    Swipe({450, 400}, {150, 800});  // mostly down: the list scrolls, the page stays
    Swipe({300, 600}, {250, 600});  // too short
    EXPECT_EQ(shop->typeTabCurrentShop(), _TypeTabButtonShop::Tube);
}

TEST_F(PopupShopTest, ReopeningShowsTheBallPageAtItsTopWithTheBalance) {
    Tap("BtnTabTHEME");
    board.harness.StepSeconds(1);
    Close();
    EXPECT_FALSE(shop->gameObject().activeSelf());
    dataInGame().set_numCoin(1234);
    Open();
    EXPECT_EQ(shop->typeTabCurrentShop(), _TypeTabButtonShop::Ball);
    EXPECT_NEAR(StripPosition(), 0, 1e-3f);
    EXPECT_NEAR(PageScroll(_TypeTabButtonShop::Ball).verticalNormalizedPosition(), 1, 1e-3f);
    EXPECT_EQ(Text("TextNumCoin"), "1234");
    EXPECT_EQ(Text("NameTab"), "BALL");
}

TEST_F(PopupShopTest, VideoRewardGivesCoinsAndTheButtonCoolsDownOnTheClock) {
    platform::Button& video = *Part("BtnVideo").GetComponent<platform::Button>();
    const std::int32_t cooldown = board.container().Resolve<_SettingsGamePlay>().dataFireBaseRemoteConfig().shopVideoRewardColldown;
    ASSERT_GT(cooldown, 2);
    dataInGame().set_numCoin(450);
    shop->DoRewardWatchVideoInShop();
    EXPECT_EQ(dataInGame().numCoin(), 550);
    EXPECT_EQ(Text("TextNumCoin"), "550");
    EXPECT_TRUE(Part("BtnRandom").GetComponent<platform::Button>()->interactable()) << "550 covers the 500 of a gift";
    EXPECT_EQ(Events("economy_earn"), 1);
    EXPECT_EQ(Events("ad_video_reward"), 1);
    board.harness.StepFrame();
    EXPECT_FALSE(video.interactable());
    EXPECT_TRUE(Part("TimeCountDown").activeSelf());
    EXPECT_EQ(Text("TextTime"), _BtnVideoInShop::FormatTime(cooldown));

    Close();  // the cooldown goes on while the shop is closed
    board.harness.StepSeconds(cooldown - 1.5);
    Open();
    EXPECT_FALSE(video.interactable());
    EXPECT_EQ(Text("TextTime"), "00:01");
    board.harness.StepSeconds(1);
    EXPECT_TRUE(video.interactable());
    EXPECT_FALSE(Part("TimeCountDown").activeSelf());
}

TEST_F(PopupShopTest, OpeningReportsTheVideoOfferAndClosingWithoutAnInterstitialFreesTheBoard) {
    const int impressions = Events("ad_video_impression");
    EXPECT_TRUE(board.playerState().isClickUiInGame());
    Close();
    EXPECT_FALSE(board.playerState().isClickUiInGame());
    EXPECT_EQ(Events("ad_inter_show"), 0);
    Open();
    EXPECT_EQ(Events("ad_video_impression"), impressions + 1);
}
