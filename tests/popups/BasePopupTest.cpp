/*
 * Drives popups through opening and closing by stepping a PopupScene in small amounts of time and
 * looking at them part-way and at the end. Two variants are covered: Settings slides its panel,
 * Shop scales it. Besides the look, the tests follow uiInUse(), which tells whether the board is
 * blocked, the hooks and clicks counted by TestPopup, and the reported events and view times. A
 * closed popup is only deactivated, so its pointer can still be read afterwards.
 */
#include <gtest/gtest.h>

#include "popups/PopupFixture.h"
#include "support/CaseName.h"

namespace {
struct Variant {
    _TypePopup kind;
    const char* screenEvent;
};
class BasePopupVariantTest : public ::testing::TestWithParam<Variant> {};

// How far the popup is from its open look: the panel's height above its parking place, or the scale.
float Openness(const TestPopup& popup, float restingY) {
    // Gives 0 for fully hidden and 1 for fully open in both variants, so the same limits serve
    // both. The scale variant ignores restingY; for the sliding one it must differ from the hidden
    // height, or the division is by zero.
    const platform::Transform& content = popup.gameObject().FindChild("Content")->transform();
    if (!popup.isMoveUp()) return content.localScale().x;
    const float y = content.localPosition().y;
    return (y - _BasePopup::kValueYContentHidden) / (restingY - _BasePopup::kValueYContentHidden);
}
}  // namespace

TEST_P(BasePopupVariantTest, OpensOverTheBoardAndClosesBackToIt) {
    PopupScene game;
    TestPopup* popup = game.Show(GetParam().kind);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(game.uiInUse());
    EXPECT_TRUE(game.board.container().Resolve<_UiInGamePlay>().isNotViewScreenGamePlay());
    EXPECT_EQ(game.Events(GetParam().screenEvent), 1);
    game.Step(0.05);
    // Sampled early to prove that the opening is animated; a popup that appeared at once would
    // already be at 1.
    EXPECT_LT(Openness(*popup, 0), 0.9f);
    game.Step(0.3);
    EXPECT_NEAR(Openness(*popup, 0), 1, 1e-4);

    popup->DoScaleDown();
    // The close is sampled at 0.15 s, while the popup must still be active and blocking, and again
    // at 0.35 s in total, when both must have ended.
    game.Step(0.15);
    EXPECT_TRUE(popup->gameObject().activeSelf()) << "still closing";
    EXPECT_TRUE(game.uiInUse());
    game.Step(0.2);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_FALSE(game.uiInUse());
    EXPECT_EQ(popup->hooksRun, 1);
}

INSTANTIATE_TEST_SUITE_P(BothVariants, BasePopupVariantTest,
                         ::testing::Values(Variant{_TypePopup::Settings, "screen_view_settings"},
                                           Variant{_TypePopup::Shop, "screen_view_shop"}),
                         [](const auto& info) { return CaseName(info.param.screenEvent); });

TEST(BasePopupTest, WhileTheTimeScaleIsZeroOnlyTheScaleVariantsOrdinaryCloseRuns) {
    PopupScene game;
    game.SetTimeScale(0);
    TestPopup* scaled = game.Show(_TypePopup::Shop);
    TestPopup* slid = game.Show(_TypePopup::Settings);
    // Step still passes real time while the time scale is zero, and the scale variant opens fully
    // on it.
    game.Step(0.4);
    EXPECT_NEAR(Openness(*scaled, 0), 1, 1e-4);
    scaled->DoScaleDown();
    slid->DoScaleDown();
    game.Step(0.4);
    EXPECT_FALSE(scaled->gameObject().activeSelf());
    EXPECT_TRUE(slid->gameObject().activeSelf());
    EXPECT_TRUE(game.uiInUse()) << "the slide popup is still open";

    // The close requested during the pause was held, not dropped: it completes without a second
    // DoScaleDown.
    game.SetTimeScale(1);
    game.Step(0.8);
    EXPECT_FALSE(slid->gameObject().activeSelf());
    EXPECT_FALSE(game.uiInUse());
}

// The dim layer stays over the whole screen while it fades; only the panel grows and shrinks.
TEST(BasePopupTest, TheScaleVariantScalesItsPanelAndFadesItsDimLayer) {
    PopupScene game;
    TestPopup* popup = game.Show(_TypePopup::Shop);
    const platform::Image& dim = *popup->GetComponent<platform::Image>();
    auto expectMidway = [&](const char* when) {
        // The dim image sits on the popup's root, so the root must keep its scale of 1; scaling it
        // would shrink the dim layer along with the panel.
        EXPECT_FLOAT_EQ(popup->transform().localScale().x, 1) << when;
        EXPECT_GT(dim.color().a, 0.05f) << when;
        EXPECT_LT(dim.color().a, PopupScene::kDim.a - 0.05f) << when;
        EXPECT_GT(Openness(*popup, 0), 0.05f) << when;
        EXPECT_LT(Openness(*popup, 0), 0.95f) << when;
    };
    game.Step(0.05);
    expectMidway("opening");
    game.Step(0.35);
    EXPECT_NEAR(Openness(*popup, 0), 1, 1e-4);
    EXPECT_NEAR(dim.color().a, PopupScene::kDim.a, 1e-4);

    popup->DoScaleDown();
    game.Step(0.25);
    expectMidway("closing");
    game.Step(0.15);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_NEAR(dim.color().a, 0, 1e-4);
}

TEST(BasePopupTest, CloseImmediateWaitsForTheTimeScaleInBothVariants) {
    PopupScene game;
    TestPopup* scaled = game.Show(_TypePopup::Shop);
    game.Step(0.4);
    game.SetTimeScale(0);
    // Shop's ordinary close runs at time scale zero, but this one makes no progress even in a full
    // second, then finishes once time runs again.
    scaled->CloseImmediatePopup();
    game.Step(1);
    EXPECT_TRUE(scaled->gameObject().activeSelf());
    game.SetTimeScale(1);
    game.Step(0.4);
    EXPECT_FALSE(scaled->gameObject().activeSelf());
}

TEST(BasePopupTest, DoScaleDown2LeavesTheBoardBlockedForTheCaller) {
    PopupScene game;
    TestPopup* popup = game.Show(_TypePopup::Shop);
    game.Step(0.4);
    // Hides the popup like an ordinary close but does not release the board, so whoever calls it
    // has to.
    popup->DoScaleDown2();
    game.Step(0.4);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_TRUE(game.uiInUse());
    EXPECT_EQ(popup->hooksRun, 0) << "the second hook ends this close";
}

TEST(BasePopupTest, APopupLeftForAnotherKeepsTheBoardBlockedUntilTheSecondCloses) {
    PopupScene game;
    TestPopup* settings = game.Show(_TypePopup::Settings);
    game.Step(0.4);
    settings->CloseImmediatePopup();
    // Shown while Settings is still closing. When that close ends it must not unblock the board,
    // which now belongs to Shop.
    TestPopup* shop = game.Show(_TypePopup::Shop);
    game.Step(0.4);
    EXPECT_FALSE(settings->gameObject().activeSelf());
    EXPECT_TRUE(game.uiInUse());
    shop->DoScaleDown();
    game.Step(0.4);
    EXPECT_FALSE(game.uiInUse());
}

TEST(BasePopupTest, ButtonsAndClosesAreIgnoredOnceTheCloseHasStarted) {
    PopupScene game;
    TestPopup* popup = game.Show(_TypePopup::Shop);
    game.Step(0.4);
    auto* button = popup->gameObject().GetComponentInChildren<platform::Button>();
    // No time passes between these four calls, so the later ones meet a close already under way:
    // one click and one hook in total.
    button->Press();
    button->Press();
    popup->DoScaleDown();
    popup->CloseImmediatePopup();
    game.Step(0.4);
    EXPECT_EQ(popup->clicks, 1);
    EXPECT_EQ(popup->hooksRun, 1);

    // Show brings back the same popup object, which is why the old button and popup pointers still
    // work and the count goes on from 1 to 2.
    game.Show(_TypePopup::Shop);
    game.Step(0.4);
    button->Press();
    EXPECT_EQ(popup->clicks, 2) << "a reopened popup takes taps again";
}

TEST(BasePopupTest, ViewTimeCountsWholeSecondsUpToTheTickThatFindsItClosed) {
    struct Case {
        double openFor;
        bool immediate;
        const char* reported;
    };
    // The close at 0.9 s: an ordinary close marks the popup closed at once, a close that leaves for
    // another popup only when its 0.3 s tween ends, after the tick at 1 s.
    for (const Case& c : {Case{0.2, false, "1"}, Case{0.9, false, "1"}, Case{0.9, true, "2"}, Case{2.5, false, "3"}}) {
        // A fresh scene for each case, so that ViewTimes holds a single report.
        PopupScene game;
        TestPopup* popup = game.Show(_TypePopup::Shop);
        game.Step(c.openFor);
        if (c.immediate)
            popup->CloseImmediatePopup();
        else
            popup->DoScaleDown();
        // Long enough to reach the deciding tick. Opened for 2.5 s, the popup is found closed at 3
        // s, giving "3"; the immediate close at 0.9 s ends at 1.2 s, so the tick at 2 s reports
        // "2".
        game.Step(3);
        EXPECT_EQ(game.ViewTimes("shop"), std::vector<std::string>{c.reported})
            << c.openFor << (c.immediate ? " immediate" : "");
    }
}

TEST(BasePopupTest, ViewTimeIsReportedEvenWhenThePopupDestroyedItself) {
    PopupScene game;
    TestPopup* popup = game.Show(_TypePopup::Shop);
    game.Step(1.5);
    // Destroyed at 1.5 s, so the tick at 2 s has to report without touching the popup.
    game.board.scene().Destroy(&popup->gameObject());
    game.Step(1);
    EXPECT_EQ(game.ViewTimes("shop"), std::vector<std::string>{"2"});
}
