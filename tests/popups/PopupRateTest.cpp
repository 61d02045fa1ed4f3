/*
 * Plays through the rating popup by pressing its buttons by name and stepping time, then reads the
 * outcome from star sprites, analytics events, opened addresses and saved data. A submit first
 * closes the popup, and only then leads on: two stars bring up the thanks popup, five open the
 * store page. The tests therefore step 0.6 s after a submit before looking at what followed.
 */
#include "popups/_PopupRate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "data/_DataInGame.h"
#include "platform/core/Log.h"
#include "popups/SettingsPopupsFixture.h"
#include "popups/_PopupThanksRate.h"
#include "popups/templates/_SettingsPopupSprites.h"

namespace {
using P = _SettingsPopupSprites;

class PopupRateTest : public SettingsPopupsFixture {
protected:
    _PopupRate* Open() {
        _PopupRate* rate = Show<_PopupRate>(_TypePopup::Rate);
        // ASSERT_NE cannot be used in a function that returns a value, so a failure is only
        // recorded here and the null pointer still reaches the caller.
        EXPECT_NE(rate, nullptr);
        return rate;
    }
    // Tells two failures apart: "none" when no submit was reported, "?" when one was reported
    // without its star count.
    std::string SubmittedStars() {
        const auto* event = board.services.analytics.Last("rate_submit");
        if (!event) return "none";
        for (const auto& parameter : event->parameters)
            if (parameter.name == "rate_star") return std::get<std::string>(parameter.value);
        return "?";
    }
    // Uses FindPopup, which looks without requesting, so the check itself does not open the popup.
    // Null counts as not shown.
    bool ThanksShown() {
        platform::GameObject* thanks = registry().FindPopup(_TypePopup::ThanksRate);
        return thanks && thanks->activeInHierarchy();
    }
    const std::vector<std::string>& urls() { return board.services.activity.openedUrls; }
};

TEST_F(PopupRateTest, SubmitTakesNoTapBeforeAStarIsChosen) {
    _PopupRate* rate = Open();
    EXPECT_EQ(SpriteOf(*rate, "BtnSubmit"), P::kSubmitOff);
    EXPECT_FALSE(Press(*rate, "BtnSubmit"));
    // Choosing star 3 fills it and leaves star 4 empty, and from then on the submit button takes a
    // tap.
    ASSERT_TRUE(Press(*rate, "BtnStar3"));
    EXPECT_EQ(SpriteOf(*rate, "BtnStar3"), P::kStarFull);
    EXPECT_EQ(SpriteOf(*rate, "BtnStar4"), P::kStarEmpty);
    EXPECT_TRUE(Press(*rate, "BtnSubmit"));
}

TEST_F(PopupRateTest, FourStarsThenTwoSubmitsTwoAndThanksInsteadOfTheStorePage) {
    _PopupRate* rate = Open();
    Press(*rate, "BtnStar4");
    // The later choice replaces the earlier one, so lowering four to two must report "2".
    Press(*rate, "BtnStar2");
    ASSERT_TRUE(Press(*rate, "BtnSubmit"));
    EXPECT_EQ(SubmittedStars(), "2");
    EXPECT_FALSE(board.dataInGame().isShowRate());
    Step(0.6);
    EXPECT_TRUE(ThanksShown());
    EXPECT_TRUE(urls().empty());
}

TEST_F(PopupRateTest, FiveStarsOpenTheStorePageOnceTheCloseHasEnded) {
    _PopupRate* rate = Open();
    Press(*rate, "BtnStar5");
    ASSERT_TRUE(Press(*rate, "BtnSubmit"));
    // Nothing may open in the same moment as the tap, since the popup is still closing.
    EXPECT_TRUE(urls().empty());
    Step(0.6);
    EXPECT_EQ(urls(), std::vector<std::string>{"market://details?id=com.huetubes.game"});
    EXPECT_FALSE(ThanksShown());
}

TEST_F(PopupRateTest, AStorePageThatCannotOpenIsLoggedAndTheGameGoesOn) {
    board.services.activity.openUrlError = "no store app";
    _PopupRate* rate = Open();
    Press(*rate, "BtnStar5");
    Press(*rate, "BtnSubmit");
    // Recording starts after the tap and covers only the step in which the close ends and the
    // store page is tried.
    platform::Log::StartRecording();
    Step(0.6);
    const std::vector<std::string> lines = platform::Log::StopRecording();
    // The failed attempt is still listed once, which shows that the page was tried and not tried
    // again.
    EXPECT_EQ(urls().size(), 1u);
    EXPECT_FALSE(uiInUse());
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "[error] store page could not be opened: no store app"), 1)
        << ::testing::PrintToString(lines);
}

TEST_F(PopupRateTest, NotNowKeepsTheOfferAndFreesTheBoardAtOnceForGood) {
    _PopupRate* rate = Open();
    ASSERT_TRUE(Press(*rate, "BtnNotNow"));
    // Checked before any time is stepped, so the board has to be freed by the tap itself and not
    // by the end of the close.
    EXPECT_FALSE(uiInUse());
    EXPECT_EQ(board.services.analytics.Count("rate_notNow"), 1);
    // The re-block due at 0.5 s finds the popup closed and leaves the board alone.
    Step(0.7);
    EXPECT_FALSE(uiInUse());
    EXPECT_TRUE(board.dataInGame().isShowRate());
    EXPECT_FALSE(ThanksShown());
    EXPECT_TRUE(urls().empty());
}

TEST_F(PopupRateTest, EachOpeningStartsWithEmptyStarsAndHoldsTheBoardAgainAtHalfASecond) {
    _PopupRate* rate = Open();
    Press(*rate, "BtnStar5");
    Press(*rate, "BtnNotNow");
    Step(0.6);
    // The checks below go on using the first pointer, which holds because the registry shows the
    // same instance again.
    Open();
    EXPECT_EQ(SpriteOf(*rate, "BtnStar1"), P::kStarEmpty);
    EXPECT_FALSE(Press(*rate, "BtnSubmit"));
    board.playerState().set_isClickUiInGame(false);  // as a popup closing beside it leaves it
    // Just past the half second at which the open popup takes the board again.
    Step(0.55);
    EXPECT_TRUE(uiInUse());
}

TEST_F(PopupRateTest, TheThanksHideThemselvesAfterTwoAndAHalfSecondsWithoutHoldingTheBoard) {
    auto* thanks = Show<_PopupThanksRate>(_TypePopup::ThanksRate);
    ASSERT_NE(thanks, nullptr);
    EXPECT_FALSE(uiInUse());
    // The two steps stand on either side of the 2.5 s limit: still shown at 2.4 s, hidden by 2.55
    // s.
    Step(2.4);
    EXPECT_TRUE(thanks->gameObject().activeSelf());
    Step(0.15);
    EXPECT_FALSE(thanks->gameObject().activeSelf());
}

}  // namespace
