/*
 * Runs the whole game without a display, launched with a gift record in its intent, and follows
 * the gift from the popup to the saved data. The record is JSON whose indexTypeGift is 0 for a
 * ball theme, 1 for a tube, 2 for a background and 3 for coins. Launch gets the game going,
 * StepToButtons moves past the grant, and the tests then press a button and read coins, themes or
 * requested popups. A theme that is owned or does not exist turns into coins, while a record that
 * cannot be read gives nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "board/_PlayerState.h"
#include "data/_DataInGame.h"
#include "data/_ThemeInGame.h"
#include "platform/backend/HeadlessHarness.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Label.h"
#include "popups/_PopupInGame.h"
#include "popups/_PopupOpenGiftNoti.h"
#include "startup/GameSceneFixture.h"
#include "startup/_Splash.h"

namespace {
constexpr std::int32_t kMaxCoins = std::numeric_limits<std::int32_t>::max();

// The game launched with a gift in its intent, the splash not waiting for the remote settings.
class LaunchGiftTest : public GameSceneFixture {
protected:
    // The order matters: the extra is in place before the game starts, the splash wait is cut
    // before the first frame, and the coins are noted before any frame could grant some.
    void Launch(const std::string& text) {
        services.activity.intentExtras["test"] = text;
        StartGame();
        game->scene().FindObjectOfType<_Splash>()->_numMaxTimeWaitSplash = 0;
        coinsBefore = data().numCoin();
        harness.StepFrames(2);
    }
    // Past the opening, the box and the grant, with the buttons shown.
    void StepToButtons() { harness.StepSeconds(3.2); }
    _DataInGame& data() { return game->container().Resolve<_DataInGame>(); }
    // Looked up on each call, and null when there is no such popup: the object goes away some time
    // after its close, so a pointer kept across steps could outlive it.
    _PopupOpenGiftNoti* popup() {
        platform::GameObject* object = game->container().Resolve<_PopupInGame>().FindPopup(_TypePopup::OpenGiftNoti);
        return object ? object->GetComponent<_PopupOpenGiftNoti>() : nullptr;
    }
    // Walks the popup's tree with its own stack and also finds objects that are switched off,
    // which the tests on hidden buttons need. The popup must be open. An unknown name gives null,
    // which Text and Press would dereference.
    platform::GameObject* Child(const char* name) {
        std::vector<platform::GameObject*> open{&popup()->gameObject()};
        while (!open.empty()) {
            platform::GameObject* object = open.back();
            open.pop_back();
            if (object->name() == name) return object;
            for (size_t i = 0; i < object->childCount(); ++i) open.push_back(object->GetChild(i));
        }
        return nullptr;
    }
    std::string Text(const char* label) { return Child(label)->GetComponent<platform::Label>()->text(); }
    bool Press(const char* button) { return Child(button)->GetComponent<platform::Button>()->Press(); }
    static bool Owns(const std::vector<std::int32_t>& owned, std::int32_t index) {
        return std::find(owned.begin(), owned.end(), index) != owned.end();
    }

    // As a member of this class it is built after the base fixture's engine, which it takes.
    platform::HeadlessHarness harness{engine};
    std::int32_t coinsBefore = 0;
};

struct GiftCase {
    const char* name;
    std::string text;
    std::int64_t coinsAdded;  // -1: up to the most coins there can be
    std::optional<std::string> plus;  // the "+" label, when it shows
    bool ownedText = false;
};

class LaunchGiftCoinsTest : public LaunchGiftTest, public ::testing::WithParamInterface<GiftCase> {};

TEST_P(LaunchGiftCoinsTest, GivesTheCoinsOfTheRecord) {
    const GiftCase& c = GetParam();
    Launch(c.text);
    ASSERT_NE(popup(), nullptr);
    // Done after the launch but before the grant, leaving room for just 10 more coins. The record
    // asks for far more, so a plain addition would overflow.
    if (c.coinsAdded < 0) data().set_numCoin(kMaxCoins - 10);
    // Read again because the line above may have changed the balance, which makes coinsBefore out
    // of date.
    const std::int32_t before = data().numCoin();
    StepToButtons();
    EXPECT_EQ(data().numCoin(), c.coinsAdded < 0 ? kMaxCoins : before + c.coinsAdded);
    EXPECT_TRUE(popup()->isCoin());
    // The label is hidden when the coins replace an owned theme; the info text names the amount
    // then.
    EXPECT_EQ(Child("TxtCoinPlus")->activeSelf(), c.plus.has_value());
    if (c.plus) {
        EXPECT_EQ(Text("TxtCoinPlus"), *c.plus);
    }
    const std::string owned = "You have received a gift, since you already have this bonus we will replace it with " +
                              std::to_string(c.coinsAdded) + " coins";
    EXPECT_EQ(Text("TxtInfo"), c.ownedText ? owned : _PopupOpenGiftNoti::kTextGift) << "names the coins given";
    // Held by value, so the comparison below is with the state before the press.
    const _DataTheme themes = data().dataTheme();
    ASSERT_TRUE(Press("BtnUse"));
    EXPECT_EQ(data().dataTheme(), themes) << "Use equips nothing after coins";
}

// A replacement is worth numCoinInstead, or 500 when the record has none. An owned theme brings
// the text about the replacement, but a bad index, an unknown kind or a negative amount keeps the
// usual text and shows the "+" label. In the last case the label still names the full 2147483647,
// though only 10 coins fit.
INSTANTIATE_TEST_SUITE_P(
    Records, LaunchGiftCoinsTest,
    ::testing::Values(
        GiftCase{"Coins", R"({"indexTypeGift": 3, "valueGift": 250})", 250, "+250"},
        GiftCase{"OwnedBallTheme", R"({"indexTypeGift": 0, "valueGift": 0})", 500, std::nullopt, true},
        GiftCase{"OwnedBackgroundWithItsCoins", R"({"indexTypeGift": 2, "valueGift": 1, "numCoinInstead": 300})", 300,
                 std::nullopt, true},
        GiftCase{"TubeIndexPastTheCatalogue", R"({"indexTypeGift": 1, "valueGift": 1000, "numCoinInstead": 120})", 120,
                 "+120"},
        GiftCase{"NegativeThemeIndex", R"({"indexTypeGift": 0, "valueGift": -1})", 500, "+500"},
        GiftCase{"UnknownKind", R"({"indexTypeGift": 7, "valueGift": 2})", 500, "+500"},
        GiftCase{"NegativeCoins", R"({"indexTypeGift": 3, "valueGift": -40, "numCoinInstead": 60})", 60, "+60"},
        GiftCase{"CoinsStopAtTheLargestAmount", R"({"indexTypeGift": 3, "valueGift": 2147483647})", -1,
                 "+2147483647"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LaunchGiftTest, AnUnownedThemeIsGrantedAndUseEquipsIt) {
    Launch(R"({"indexTypeGift": 0, "valueGift": 2})");
    // Makes sure that the ownership found below comes from the grant.
    ASSERT_FALSE(Owns(data().dataTheme().listThemeBallUsed, 2));
    StepToButtons();
    EXPECT_TRUE(Owns(data().dataTheme().listThemeBallUsed, 2));
    EXPECT_EQ(data().numCoin(), coinsBefore);
    EXPECT_FALSE(popup()->isCoin());
    EXPECT_EQ(Text("TxtInfo"), _PopupOpenGiftNoti::kTextGift);
    ASSERT_TRUE(Press("BtnUse"));
    EXPECT_EQ(data().indexThemeBall(), 2);
}

TEST_F(LaunchGiftTest, CloseKeepsAGrantedTubeThemeWithoutEquippingIt) {
    Launch(R"({"indexTypeGift": 1, "valueGift": 1})");
    StepToButtons();
    ASSERT_TRUE(Press("BtnClose"));
    EXPECT_TRUE(Owns(data().dataTheme().listThemeTubeUsed, 1));
    // Tube 0 is still the one in use.
    EXPECT_EQ(data().indexThemeTube(), 0);
}

TEST_F(LaunchGiftTest, TheButtonsComeOnlyAfterTheGiftAndTheGrantNeedsNoButton) {
    Launch(R"({"indexTypeGift": 3, "valueGift": 250})");
    // One second is still within the opening, before the grant.
    harness.StepSeconds(1.0);
    EXPECT_FALSE(Child("BtnUse")->activeSelf());
    EXPECT_FALSE(Child("BtnClose")->activeSelf());
    EXPECT_EQ(data().numCoin(), coinsBefore);
    StepToButtons();
    EXPECT_TRUE(Child("BtnUse")->activeSelf());
    // No button has been pressed up to here, so the coins came from the popup's own steps.
    EXPECT_EQ(data().numCoin(), coinsBefore + 250);
}

TEST_F(LaunchGiftTest, ThePopupIsGoneTwoSecondsAfterItsCloseEnded) {
    Launch(R"({"indexTypeGift": 3, "valueGift": 250})");
    StepToButtons();
    ASSERT_TRUE(Press("BtnClose"));
    // The close takes 0.3 s and the removal follows 2 s later, at 2.3 s. The popup is therefore
    // still found at 2.2 s and gone at 2.4 s.
    harness.StepSeconds(0.3 + 1.9);
    ASSERT_NE(popup(), nullptr);
    harness.StepSeconds(0.2);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_FALSE(game->container().Resolve<_PlayerState>().isClickUiInGame());
}

TEST_F(LaunchGiftTest, ClosingAfterCoinsOffersTheRatingWhenItIsDue) {
    Launch(R"({"indexTypeGift": 3, "valueGift": 250})");
    data().set_isTutorial(false);
    data().set_numCurrentLevel(3);  // the start level of the rating offer
    StepToButtons();
    ASSERT_TRUE(Press("BtnClose"));
    // Just past the 0.3 s of the closing.
    harness.StepSeconds(0.4);
    const auto& requested = game->container().Resolve<_PopupInGame>().listPopupRequested();
    EXPECT_EQ(std::count(requested.begin(), requested.end(), _TypePopup::Rate), 1);
}

TEST_F(LaunchGiftTest, ClosingAfterAGrantedThemeOffersNoRating) {
    Launch(R"({"indexTypeGift": 1, "valueGift": 1})");
    // The same tutorial flag and level as in the test before, where the rating was offered, so
    // only the kind of gift makes the difference.
    data().set_isTutorial(false);
    data().set_numCurrentLevel(3);
    StepToButtons();
    ASSERT_TRUE(Press("BtnClose"));
    harness.StepSeconds(0.4);
    const auto& requested = game->container().Resolve<_PopupInGame>().listPopupRequested();
    EXPECT_EQ(std::count(requested.begin(), requested.end(), _TypePopup::Rate), 0);
}

TEST_F(LaunchGiftTest, ALaunchGiftThatCannotBeReadGivesNothingAndOpensNoPopup) {
    // The amount is a string instead of a number, which spoils the whole record. An unknown kind
    // or a negative index can still be read, and those give coins.
    Launch(R"({"indexTypeGift": 3, "valueGift": "250"})");
    StepToButtons();
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(data().numCoin(), coinsBefore);
}
}  // namespace
