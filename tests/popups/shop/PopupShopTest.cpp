/*
 * Covers page turning, reopening, the video reward and closing of the shop popup, first without an
 * ad to show and then over a test ad network. Taps and swipes mostly go in as screen input, and
 * results are read from the current tab, the strip's position, the texts and the analytics counts.
 * The ads fixture extends the plain one: it completes the network's initialisation in SetUp, and
 * its tests then raise ad events in the order a real showing would.
 */
#include "board/_UiInGamePlay.h"
#include "data/_SettingsGamePlay.h"
#include "popups/shop/ShopPopupFixture.h"

namespace {
class PopupShopTest : public ShopPopupFixture {
protected:
    // A tab button carries two markers as its first children. Both are checked, so a tab that
    // shows both or neither does not count as current.
    bool TabIsCurrent(const char* name) { return Part(name).GetChild(0)->activeSelf() && !Part(name).GetChild(1)->activeSelf(); }
    void Swipe(platform::Vec2 from, platform::Vec2 to) { board.harness.DragScreen(from, to, 6); }
    // A horizontal swipe over the page list, the finger moving left (to the next page) or right.
    void SwipeToNext() { Swipe({450, 600}, {150, 620}); }
    // Both swipes go 300 across and 20 down, so a finger that is not quite level still turns the
    // page.
    void SwipeToPrevious() { Swipe({150, 600}, {450, 620}); }
    int Events(const std::string& name) { return board.services.analytics.Count(name); }
};
}  // namespace

TEST_F(PopupShopTest, TabsShowTheirPageWithItsTitleMarkersAndPrice) {
    EXPECT_NEAR(StripPosition(), 0, 1e-3f);
    Tap("BtnTabTUBE");
    // The tab, title and markers change at the tap; only the position of the strip has to wait for
    // the slide.
    EXPECT_EQ(shop->typeTabCurrentShop(), _TypeTabButtonShop::Tube);
    EXPECT_EQ(Text("NameTab"), "TUBE");
    EXPECT_TRUE(TabIsCurrent("BtnTabTUBE"));
    EXPECT_FALSE(TabIsCurrent("BtnTabBALL"));
    board.harness.StepSeconds(_PopupShop::kDurationSlidePage);
    // Three pages have two steps between them, so the strip stands at 0, 0.5 and 1 for Ball, Tube
    // and Theme.
    EXPECT_NEAR(StripPosition(), 0.5f, 1e-3f);
    Tap("BtnTabTHEME");
    board.harness.StepSeconds(_PopupShop::kDurationSlidePage);
    EXPECT_NEAR(StripPosition(), 1, 1e-3f);
    EXPECT_EQ(Text("NameTab"), "THEME");
    EXPECT_EQ(shop->GetContentView(_TypeTabButtonShop::Theme), &Page(_TypeTabButtonShop::Theme));
    // 3 names none of the three pages, and it has to raise an error instead of returning some
    // other page.
    EXPECT_THROW(shop->GetContentView(static_cast<_TypeTabButtonShop>(3)), std::runtime_error);
}

TEST_F(PopupShopTest, SwipesTurnPagesWithinTheStripAndTapsOrDiagonalDragsDoNot) {
    // The list is moved to its bottom first; otherwise a position of 1 after the swipe would prove
    // nothing.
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
    // This drag is level, so its length alone decides: 50 across, against 300 for the swipes that
    // turn a page.
    Swipe({300, 600}, {250, 600});  // too short
    EXPECT_EQ(shop->typeTabCurrentShop(), _TypeTabButtonShop::Tube);
}

TEST_F(PopupShopTest, ReopeningShowsTheBallPageAtItsTopWithTheBalance) {
    Tap("BtnTabTHEME");
    board.harness.StepSeconds(1);
    Close();
    EXPECT_FALSE(shop->gameObject().activeSelf());
    // The balance changes while the shop is closed, so the new number can only appear if opening
    // refreshes the text.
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
    // The cooldown comes from the game's settings. The step of cooldown - 1.5 s below must be
    // positive and leave the button some time to cool, so very short values are ruled out.
    ASSERT_GT(cooldown, 2);
    dataInGame().set_numCoin(450);
    // Calling the reward directly keeps ads out of this test. It pays 100, so 450 becomes 550.
    shop->DoRewardWatchVideoInShop();
    EXPECT_EQ(dataInGame().numCoin(), 550);
    EXPECT_EQ(Text("TextNumCoin"), "550");
    EXPECT_TRUE(Part("BtnRandom").GetComponent<platform::Button>()->interactable()) << "550 covers the 500 of a gift";
    EXPECT_EQ(Events("economy_earn"), 1);
    EXPECT_EQ(Events("ad_video_reward"), 1);
    // The button and its text are read after one frame, when the display must still show the full
    // cooldown.
    board.harness.StepFrame();
    EXPECT_FALSE(video.interactable());
    EXPECT_TRUE(Part("TimeCountDown").activeSelf());
    EXPECT_EQ(Text("TextTime"), _BtnVideoInShop::FormatTime(cooldown));

    Close();  // the cooldown goes on while the shop is closed
    // Stops 1.5 s short of the full cooldown, so the reopened shop must still show the button off,
    // at 00:01. A further second is then enough to turn it on.
    board.harness.StepSeconds(cooldown - 1.5);
    Open();
    EXPECT_FALSE(video.interactable());
    EXPECT_EQ(Text("TextTime"), "00:01");
    board.harness.StepSeconds(1);
    EXPECT_TRUE(video.interactable());
    EXPECT_FALSE(Part("TimeCountDown").activeSelf());
}

TEST_F(PopupShopTest, OpeningReportsTheVideoOfferAndClosingWithoutAnInterstitialFreesTheBoard) {
    // The shop was already opened during setup, so the test compares with the count at this point
    // instead of with 0.
    const int impressions = Events("ad_video_impression");
    EXPECT_TRUE(board.playerState().isClickUiInGame());
    // Both flags are set while the shop is open: the board takes no taps and the play screen does
    // not count as viewed. Closing has to clear both.
    EXPECT_TRUE(board.container().Resolve<_UiInGamePlay>().isNotViewScreenGamePlay());
    Close();
    EXPECT_FALSE(board.playerState().isClickUiInGame());
    EXPECT_FALSE(board.container().Resolve<_UiInGamePlay>().isNotViewScreenGamePlay()) << "the play-screen count runs again";
    EXPECT_EQ(Events("ad_inter_show"), 0);
    Open();
    EXPECT_EQ(Events("ad_video_impression"), impressions + 1);
}

namespace {
// The shop with the scene's own ads facade over the test ad network, which has initialised.
class PopupShopAdsTest : public PopupShopTest {
protected:
    using Type = platform::AdEvent::Type;
    using Format = platform::AdFormat;
    // The inherited setup runs first. The frame after the initialisation gives the main thread a
    // turn to see it, as Emit does after each event.
    void SetUp() override {
        PopupShopTest::SetUp();
        board.services.ads.CompleteInitialize();
        board.harness.StepFrame();
    }
    // Raises an event of the newest ad of the format and lets the main thread see it.
    void Emit(Format format, Type type) {
        // The result is asserted, so an event that reaches no ad fails the test. ASSERT leaves
        // only this helper, though, and the calling test goes on.
        ASSERT_TRUE(board.services.ads.Emit(board.services.ads.Latest(format).value_or(0), type));
        board.harness.StepFrame();
    }
};
}  // namespace

TEST_F(PopupShopAdsTest, AWatchedVideoPaysItsCoinsThroughTheAdsFacade) {
    Tap("BtnVideo");  // nothing ready: nothing happens
    // The balance starts at 0, so the 100 checked at the end comes from this one video.
    EXPECT_EQ(dataInGame().numCoin(), 0);
    EXPECT_TRUE(board.services.ads.shows.empty());
    Emit(Format::Rewarded, Type::Loaded);
    Tap("BtnVideo");
    ASSERT_EQ(board.services.ads.shows.size(), 1u);
    Emit(Format::Rewarded, Type::Opened);
    EXPECT_EQ(Events("ad_video_show"), 1);
    Emit(Format::Rewarded, Type::RewardEarned);
    // The coins are checked only once the ad has closed, after opened and reward earned, which is
    // the full course of a watched video.
    Emit(Format::Rewarded, Type::Closed);
    EXPECT_EQ(dataInGame().numCoin(), 100);
    EXPECT_FALSE(Part("BtnVideo").GetComponent<platform::Button>()->interactable()) << "cooling down";
}

TEST_F(PopupShopAdsTest, ClosingWithAnInterstitialDueShowsItAndClosesWhenItCloses) {
    dataInGame().set_numCurrentLevel(30);  // past the level interstitials start at
    board.harness.StepSeconds(40);         // and past both pacing marks
    // Level, elapsed time and a loaded ad are all arranged before the tap, since the interstitial
    // has to be showing right after it.
    Emit(Format::Interstitial, Type::Loaded);
    Tap("BtnClose");
    ASSERT_EQ(board.services.ads.shows.size(), 1u);
    EXPECT_TRUE(shop->gameObject().activeSelf()) << "open behind the interstitial";
    // The shop starts to close on this event and not on the tap; half a second covers its closing
    // animation.
    Emit(Format::Interstitial, Type::Closed);
    board.harness.StepSeconds(0.5);
    EXPECT_FALSE(shop->gameObject().activeSelf());
    EXPECT_EQ(Events("ad_inter_show"), 1);
    // A close without an interstitial clears this flag; here it has to stay set.
    EXPECT_TRUE(board.container().Resolve<_UiInGamePlay>().isNotViewScreenGamePlay()) << "left stopped";
}
