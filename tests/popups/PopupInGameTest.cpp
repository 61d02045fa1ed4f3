/*
 * Checks how the registry makes, reuses, reorders and remakes popups, using the two kinds
 * PopupScene registers and two kinds that have no template. Instances are compared by pointer, and
 * the order on screen is read from sibling indexes under the registry's object.
 */
#include <gtest/gtest.h>

#include "popups/PopupFixture.h"

TEST(PopupInGameTest, MakesOneInstancePerKindAndReusesItAfterAClose) {
    PopupScene game;
    TestPopup* first = game.Show(_TypePopup::Shop);
    ASSERT_NE(first, nullptr);
    game.Step(0.5);
    first->DoScaleDown();
    game.Step(0.5);
    ASSERT_FALSE(first->gameObject().activeSelf());

    EXPECT_EQ(game.Show(_TypePopup::Shop), first);
    EXPECT_TRUE(first->gameObject().activeSelf());
    EXPECT_NE(game.Show(_TypePopup::Settings), first);
    // Two requests for Shop and one for Settings leave two instances. Inactive popups are counted
    // as well, so a hidden duplicate would show up here.
    EXPECT_EQ(game.registry().gameObject().GetComponentsInChildren<TestPopup>(true).size(), 2u);
}

TEST(PopupInGameTest, ARequestForAnOpenPopupOnlyBringsItToTheFront) {
    PopupScene game;
    TestPopup* shop = game.Show(_TypePopup::Shop);
    TestPopup* settings = game.Show(_TypePopup::Settings);
    game.Step(0.1);
    ASSERT_EQ(game.Events("screen_view_shop"), 1);
    const platform::Transform& panel = shop->gameObject().FindChild("Content")->transform();
    // Taken 0.1 s into the opening, while Shop is still scaling up from nothing.
    const float scaleMidOpening = panel.localScale().x;

    game.registry().ShowPopupInGame(_TypePopup::Shop);

    platform::GameObject& layer = game.registry().gameObject();
    EXPECT_EQ(&shop->gameObject(), layer.GetChild(layer.childCount() - 1));
    EXPECT_LT(settings->gameObject().GetSiblingIndex(), shop->gameObject().GetSiblingIndex());
    EXPECT_EQ(game.Events("screen_view_shop"), 1);
    // One more frame can only keep or raise the scale if the opening carries on; a restart would
    // drop it back towards zero, below the value taken before.
    game.Step(1.0 / 60);
    EXPECT_GE(panel.localScale().x, scaleMidOpening) << "the opening was not restarted";
}

TEST(PopupInGameTest, ADestroyedPopupIsMadeAgainOnTheNextRequest) {
    PopupScene game;
    TestPopup* first = game.Show(_TypePopup::Shop);
    game.board.scene().Destroy(&first->gameObject());
    // Time has to pass after Destroy before the registry is asked, and it must then report no
    // popup instead of a stale pointer.
    game.Step(0.1);
    ASSERT_EQ(game.registry().FindPopup(_TypePopup::Shop), nullptr);

    TestPopup* second = game.Show(_TypePopup::Shop);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->gameObject().activeInHierarchy());
    EXPECT_EQ(game.registry().FindPopup(_TypePopup::Shop), &second->gameObject());
}

TEST(PopupInGameTest, AKindWithoutTemplateOpensNothingAndKeepsTheBoardTappable) {
    PopupScene game;
    EXPECT_EQ(game.registry().GetShowPopupInGame(_TypePopup::LevelComplete), nullptr);
    game.registry().ShowPopupInGame(_TypePopup::Rate);
    EXPECT_FALSE(game.uiInUse());
    EXPECT_EQ(game.registry().FindPopup(_TypePopup::LevelComplete), nullptr);
    // Requests that opened nothing are still listed, in the order made. The parentheses around the
    // vector keep its comma from splitting the macro's arguments.
    EXPECT_EQ((game.registry().listPopupRequested()),
              (std::vector<_TypePopup>{_TypePopup::LevelComplete, _TypePopup::Rate}));
}
