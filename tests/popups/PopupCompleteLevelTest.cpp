/*
 * Plays a shipped level to its win in a headless game and checks what the level-complete popup
 * then shows, saves, credits and reports. Each test builds its own CompleteLevelPlay, sets coins,
 * gift bar or ads before the win, and then moves the manual clock to known points of the popup's
 * timeline. Order matters: the level raise and its coins are saved one popup time after opening,
 * the gift box comes later, and the buttons are tapped once they have settled. Analytics events
 * are counted against a number taken before the tap wherever the game has already sent some of
 * that name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/_DataInGame.h"
#include "data/_ThemeInGame.h"
#include "platform/core/Log.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "popups/PopupCompleteLevelFixture.h"
#include "popups/_PopupInGame.h"
#include "support/FindNamed.h"

namespace {
constexpr int kCoins = 25;  // the shipped level coins
// Opening and closing both take this long, so the tests step kD to reach the level raise and kD +
// 0.1 to be past a close.
constexpr double kD = 0.3;  // the shipped popup time
}  // namespace

TEST(PopupCompleteLevelTest, FirstWinRaisesTheLevelWithItsCoinsInOneSaveBuildsTheNextLevelAndMovesOn) {
    CompleteLevelPlay play(3);
    // Lowered from the full number so that the refill checked after the raise can be seen.
    play.data().set_numUndo(1);
    // Kept only to compare addresses later, since the next level replaces this one while the popup
    // is still open.
    _Level* won = play.Level();
    play.WinAndOpen();
    ASSERT_TRUE(play.IsOpen());
    EXPECT_EQ(play.Text("TextPlusCoin"), std::to_string(kCoins));
    // Levels count from 0 in the data and from 1 on screen, so stored level 3 reads as 4.
    EXPECT_EQ(play.Text("TextLevel"), "4");
    EXPECT_TRUE(play.scene.playerState().isClickUiInGame());
    // The popup is open but its opening time has not passed, so the save must still hold the old
    // level and no coins. Together with the checks one kD later this pins level and coins to the
    // same step.
    EXPECT_EQ(play.LevelOnDisk().numCurrentLevel, 3);
    EXPECT_EQ(play.LevelOnDisk().numCoin, 0);

    play.scene.harness.StepSeconds(kD);
    EXPECT_EQ(play.LevelOnDisk().numCurrentLevel, 4);
    EXPECT_EQ(play.LevelOnDisk().numMaxLevelReach, 4);
    EXPECT_EQ(play.LevelOnDisk().numCoin, kCoins);
    EXPECT_EQ(play.data().numUndo(), play.data().dataInitGame().numMaxUndo) << "free undos refilled";
    // The amount added to the gift bar is drawn at random, so the test checks its range here and
    // keeps the value for the text of the bar below.
    const int barAfter = play.LevelOnDisk().numTextProcessingBox;
    EXPECT_GE(barAfter, 15);
    EXPECT_LE(barAfter, 30);

    play.scene.harness.StepSeconds(1.5);  // count-up, next level, slide-in
    platform::GameObject& hud = play.scene.container().Resolve<_UiInGamePlay>().gameObject();
    // Finds the label again at each call, so that every check reads the text shown at that moment.
    const auto counter = [&hud] { return FindNamed(hud, "TextNumCoin")->GetComponent<platform::Label>()->plainText(); };
    EXPECT_EQ(counter(), "0") << "the counter holds its value while the popup is open";
    _Level* next = play.Level();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, won) << "the next level is built behind the popup";
    EXPECT_EQ(play.Text("TextProcessGift"), std::to_string(barAfter) + "%");

    // Taken after the next level was built behind the popup: the start event has to come from
    // leaving the popup, not from building the level.
    const int levelStarts = play.Events("level_start");
    play.TapNext();
    play.scene.harness.StepSeconds(kD + 0.1);
    EXPECT_FALSE(play.IsOpen());
    EXPECT_FALSE(play.scene.playerState().isClickUiInGame());
    EXPECT_EQ(play.Events("level_start"), levelStarts + 1);
    EXPECT_EQ(play.LastEvent("economy_earn", "economy_earn_value"), std::to_string(kCoins));
    EXPECT_EQ(play.data().numCoin(), kCoins) << "the next button credits nothing more";
    EXPECT_EQ(hud.FindChild("TextNumLevel")->GetComponent<platform::Label>()->plainText(), "LEVEL 5");
    EXPECT_EQ(counter(), "0") << "the coins are still flying";
    play.scene.harness.StepSeconds(2.5);
    EXPECT_EQ(counter(), std::to_string(kCoins)) << "the counter shows the coins once they landed";
}

TEST(PopupCompleteLevelTest, ReplayedLevelsShowAndCreditHalfBelowTheHighestReached) {
    struct Case {
        int level, maxLevel;
        int shown, credited;
    };
    // The text is set before the raise and the credit is worked out after it. Level 10 of 20
    // becomes 11, still below 20, so both are 25 / 2 = 12. Level 19 becomes 20, which equals the
    // highest, so the popup shows 12 but 25 are credited.
    const Case cases[] = {
        {10, 20, kCoins / 2, kCoins / 2},
        {19, 20, kCoins / 2, kCoins},  // after the raise it is the highest reached
        {20, 20, kCoins, kCoins},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        CompleteLevelPlay play(c.level, c.maxLevel);
        play.WinAndOpen();
        EXPECT_EQ(play.Text("TextPlusCoin"), std::to_string(c.shown));
        play.scene.harness.StepSeconds(kD + 1.5);
        play.TapNext();
        play.scene.harness.StepSeconds(kD + 0.1);
        EXPECT_EQ(play.data().numCoin(), c.credited);
        EXPECT_EQ(play.LevelOnDisk().numCurrentLevel, c.level + 1);
        // The event carries the full level coins in all three cases, also where only 12 were
        // credited.
        EXPECT_EQ(play.LastEvent("economy_earn", "economy_earn_value"), std::to_string(kCoins));
    }
}

TEST(PopupCompleteLevelTest, NextSlidOffBeforeTheReleaseDoesNothing) {
    CompleteLevelPlay play(5);
    play.WinAndOpen();
    play.scene.harness.StepSeconds(kD + 1.5);
    // Measured after the slide-in; while the button is still moving, a stored point would soon
    // miss it.
    const platform::Vec2 on = play.CentreOf("BtnNextLevel");
    const platform::Vec2 below = on + platform::Vec2{0, 120};  // off the button, on no other
    const int levelStarts = play.Events("level_start");
    const int earns = play.Events("economy_earn");
    play.scene.harness.PressScreen(on);
    // Longer than a close takes, so a button that acted on the press instead of the release would
    // have closed the popup by now.
    play.scene.harness.StepSeconds(kD + 0.1);
    EXPECT_TRUE(play.IsOpen()) << "held";
    play.scene.harness.MoveScreen(below);
    play.scene.harness.ReleaseScreen(below);
    play.scene.harness.StepSeconds(kD + 0.1);
    EXPECT_TRUE(play.IsOpen());
    EXPECT_EQ(play.Events("level_start"), levelStarts);
    EXPECT_EQ(play.Events("economy_earn"), earns);

    // A full press and release at the same point shows that the abandoned press left the button
    // usable.
    play.scene.harness.PressScreen(on);
    play.scene.harness.ReleaseScreen(on);
    play.scene.harness.StepSeconds(kD + 0.1);
    EXPECT_FALSE(play.IsOpen());
    EXPECT_EQ(play.Events("level_start"), levelStarts + 1);
}

TEST(PopupCompleteLevelTest, TwoQuickTapsOnNextCloseOnceAndCreditOnce) {
    CompleteLevelPlay play(5);
    play.WinAndOpen();
    play.scene.harness.StepSeconds(kD + 1.5);
    const int levelStarts = play.Events("level_start");
    const int earns = play.Events("economy_earn");
    play.TapNext();
    // No wait in between: the popup is still closing, so its button can still be found and hit.
    play.TapNext();
    play.scene.harness.StepSeconds(kD + 0.1);
    EXPECT_EQ(play.Events("level_start"), levelStarts + 1);
    EXPECT_EQ(play.Events("economy_earn"), earns + 1);
    EXPECT_EQ(play.data().numCoin(), kCoins);
    EXPECT_FALSE(play.IsOpen());
}

TEST(PopupCompleteLevelTest, ABarThatStaysBelowOneHundredOpensNoBox) {
    CompleteLevelPlay play(4);
    // A win adds at most 30, so the bar ends at 80 or less whatever is drawn.
    play.data().set_processingBox(50, 0.5f);
    play.WinAndOpen();
    // Well past the 1.2 s after the raise at which a full bar has opened its box.
    play.scene.harness.StepSeconds(kD + 3);
    EXPECT_EQ(play.EventsWith("ad_video_impression", "ad_video_position", "OpenGift"), 0);
    EXPECT_FALSE(play.Part("GiftAnimSkeleton")->activeSelf());
    EXPECT_FALSE(play.Part("BtnFreeGift")->activeSelf());
    EXPECT_TRUE(play.Part("BoxProcessing")->activeSelf());
}

TEST(PopupCompleteLevelTest, AFullBarOpensTheBoxOnceWithBallThemeEightFirstAndTheUseFaceWearsIt) {
    CompleteLevelPlay play(4);
    play.ReadyAds({platform::AdFormat::Rewarded});
    // Even the smallest addition, 95 + 15 = 110, passes the end, so the bar is full for every draw
    // and is stored as 100. The two arguments are the same bar as percent and as fraction.
    play.data().set_processingBox(95, 0.95f);
    play.WinAndOpen();
    play.scene.harness.StepSeconds(kD + 1.2);  // count-up to 100, next level, 100 ms
    EXPECT_EQ(play.LevelOnDisk().numTextProcessingBox, 100);
    EXPECT_EQ(play.EventsWith("ad_video_impression", "ad_video_position", "OpenGift"), 1);
    EXPECT_TRUE(play.Part("GiftAnimSkeleton")->activeSelf());
    EXPECT_TRUE(play.Part("TextAwesome")->activeSelf());
    EXPECT_FALSE(play.Part("BoxProcessing")->activeSelf());

    play.scene.harness.StepSeconds(1.85);  // the kind is drawn 1.8 s after the box opened
    EXPECT_EQ(play.popup()->typeGift(), _TypeGift::Ball);
    EXPECT_EQ(play.popup()->valueGift(), 8);
    EXPECT_TRUE(play.data().isShowGiftIsBallId8());
    EXPECT_EQ(play.Part("ImageGift")->GetComponent<platform::Image>()->sprite(), "Art/Balls/Blocks/Icon.png");
    play.scene.harness.StepSeconds(1.0);
    EXPECT_FALSE(play.Part("GiftAnimSkeleton")->activeSelf());
    EXPECT_TRUE(play.Part("TextNothing")->activeSelf());

    play.TapFreeGift();  // the video face
    // The reward is reported before the close, and a frame is stepped after each event.
    play.ShownAd({platform::AdEvent::Type::Opened, platform::AdEvent::Type::RewardEarned,
                  platform::AdEvent::Type::Closed});
    EXPECT_EQ(play.EventsWith("ad_video_show", "ad_video_position", "OpenGift"), 1);
    play.scene.harness.StepSeconds(0.6);
    const auto& owned = play.data().dataTheme().listThemeBallUsed;
    EXPECT_NE(std::find(owned.begin(), owned.end(), 8), owned.end());
    EXPECT_EQ(play.EventsWith("ad_video_reward", "ad_video_rewardType", "Ball"), 1);
    EXPECT_FALSE(play.popup()->stateBtnFreeGift()->isStateVideo());
    EXPECT_EQ(play.data().indexThemeBall(), 0) << "owned, not yet worn";

    const int levelStarts = play.Events("level_start");
    // The same button as before; once the reward is granted it has left its video state, so this
    // tap plays no second ad.
    play.TapFreeGift();  // the use face: wear it and go on
    play.scene.harness.StepSeconds(kD + 0.1);
    EXPECT_EQ(play.data().indexThemeBall(), 8);
    EXPECT_FALSE(play.IsOpen());
    EXPECT_EQ(play.EventsWith("ad_video_impression", "ad_video_position", "OpenGift"), 1) << "one box";
    EXPECT_EQ(play.Events("level_start"), levelStarts + 1);
    EXPECT_EQ(play.LevelOnDisk().numTextProcessingBox, 0) << "the bar empties once the popup has closed";
}

TEST(PopupCompleteLevelTest, NextWaitsForTheInterstitialGateAndExactlyOneOfItsAnswers) {
    using Type = platform::AdEvent::Type;
    struct Case {
        const char* what;
        int level;  // interstitials come from level 5 on
        bool interLoaded;
        std::vector<Type> afterShow;  // what the shown interstitial then reports
        int shown, interEvents;
    };
    // Without a loaded ad the attempt is still reported once, but nothing is shown and the popup
    // closes at once. Below level 5 not even the attempt is reported, although an ad is loaded.
    const Case cases[] = {
        {"gate closed", 3, true, {}, 0, 0},
        {"none loaded", 8, false, {}, 0, 1},
        {"shown and closed", 8, true, {Type::Opened, Type::Closed}, 1, 1},
        {"failed to show", 8, true, {Type::FailedToShow}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CompleteLevelPlay play(c.level);
        if (c.interLoaded)
            play.ReadyAds({platform::AdFormat::Interstitial});
        else
            play.ReadyAds({});
        play.WinAndOpen();
        play.scene.harness.StepSeconds(kD + 1.5);
        const int levelStarts = play.Events("level_start");
        play.TapNext();
        EXPECT_EQ(play.AdsShown(), c.shown);
        if (c.shown) {
            // Longer than the close takes, so a popup still open is really held by the ad.
            play.scene.harness.StepSeconds(1);
            EXPECT_TRUE(play.IsOpen()) << "waits for the interstitial";
            EXPECT_EQ(play.Events("level_start"), levelStarts);
            play.ShownAd(c.afterShow);
        }
        play.scene.harness.StepSeconds(kD + 0.1);
        EXPECT_FALSE(play.IsOpen());
        EXPECT_EQ(play.Events("level_start"), levelStarts + 1);
        EXPECT_EQ(play.EventsWith("ad_inter_show", "ad_inter_position", "CompleteLevel"), c.interEvents);
        EXPECT_EQ(play.data().numCoin(), kCoins);
    }
}

TEST(PopupCompleteLevelTest, ACoinGiftCountsUpFromTheLevelCoinsAndItsVideoCreditsIt) {
    CompleteLevelPlay play(4);
    play.ReadyAds({platform::AdFormat::Rewarded});
    // With this flag unset the first box gives ball 8 without regard to the other kinds.
    play.data().set_isShowGiftIsBallId8(true);
    // Every theme owned: coins are the only gift left.
    const _ThemeInGame& themes = play.scene.container().Resolve<_ThemeInGame>();
    // The loops begin after the themes that count as owned from the start: one ball, one tube and
    // two backgrounds.
    for (int n = 1; n < static_cast<int>(themes.themeBalls().size()); ++n) play.data().AddThemeBallUsed(n);
    for (int n = 1; n < static_cast<int>(themes.ThemeTube().themeTube.size()); ++n) play.data().AddThemeTubeUsed(n);
    for (int n = 2; n < static_cast<int>(themes.themeBackGround().themeBackGround.size()); ++n)
        play.data().AddThemeBackGroundUsed(n);
    play.data().set_processingBox(95, 0.95f);
    play.WinAndOpen();
    play.scene.harness.StepSeconds(kD + 1.2 + 1.85);
    EXPECT_EQ(play.popup()->typeGift(), _TypeGift::Coin);
    EXPECT_TRUE(play.Part("InfoCoin")->activeSelf());
    play.scene.harness.StepSeconds(3);  // the count-up
    // The amount is random, so the texts are checked against the value drawn: for 20 they would
    // read 45 and +20.
    const int amount = play.popup()->valueGift();
    EXPECT_GE(amount, 20);
    EXPECT_EQ(play.Text("TextPlusCoin"), std::to_string(kCoins + amount));
    EXPECT_EQ(play.Text("TextPlusGift"), platform::Cat('+', amount));

    play.TapFreeGift();
    play.ShownAd({platform::AdEvent::Type::Opened, platform::AdEvent::Type::RewardEarned,
                  platform::AdEvent::Type::Closed});
    play.scene.harness.StepSeconds(0.6);
    EXPECT_EQ(play.data().numCoin(), kCoins + amount);
    EXPECT_EQ(play.EventsWith("economy_earn", "economy_earn_position", "Gift"), 1);
    EXPECT_EQ(play.EventsWith("ad_video_reward", "ad_video_rewardType", "Coin"), 1);
    auto x = [&](const char* part) { return play.Part(part)->transform().localPosition().x; };
    EXPECT_NEAR(x("BtnNextLevel"), 0, 1) << "only the next button comes back, centred";
    EXPECT_LT(x("BtnFreeGift"), -500);

    // Level 4 is below the first level with interstitials, so the popup closes without waiting for
    // an ad.
    play.TapNext();
    play.scene.harness.StepSeconds(kD + 0.1);
    EXPECT_FALSE(play.IsOpen());
    EXPECT_EQ(play.data().numCoin(), kCoins + amount) << "the level coins came with the level raise";
    EXPECT_FALSE(play.Part("TextPlusGift")->activeSelf());
}

// The tube and background gifts, each the only kind the draw can give: its video grants the
// theme the box showed, and the use face wears it.
TEST(PopupCompleteLevelTest, TubeAndBackgroundGiftsAreGrantedAndWornAsTheirOwnKind) {
    struct Case {
        _TypeGift kind;
        _DataConfigRandomGift weights;
        const char* reward;
    };
    // Only the weight that differs between the rows picks the kind: 100 in third place gives a
    // tube, in second place a background. The kind named Theme is reported as BackGround.
    const Case cases[] = {{_TypeGift::Tube, {0, 0, 100, 0, 100}, "Tube"},
                          {_TypeGift::Theme, {0, 100, 0, 0, 100}, "BackGround"}};
    for (const Case& c : cases) {
        CompleteLevelPlay play(4);
        play.ReadyAds({platform::AdFormat::Rewarded});
        play.data().set_isShowGiftIsBallId8(true);
        _ThemeInGame& themes = play.scene.container().Resolve<_ThemeInGame>();
        // Equal weights, one for each entry of the game's own lists, leave the choice within the
        // kind open.
        themes.SetDesignerWeights({std::vector<std::int32_t>(themes.themeBalls().size(), 1)},
                                  {std::vector<std::int32_t>(themes.ThemeTube().themeTube.size(), 1)},
                                  {std::vector<std::int32_t>(themes.themeBackGround().themeBackGround.size(), 1)},
                                  c.weights);
        play.data().set_processingBox(95, 0.95f);
        play.WinAndOpen();
        play.scene.harness.StepSeconds(kD + 1.2 + 1.85);
        ASSERT_EQ(play.popup()->typeGift(), c.kind) << c.reward;
        // Any theme of the kind may be drawn, so the one shown is remembered and must be the one
        // granted and then worn.
        const int theme = play.popup()->valueGift();
        // Lets the box animation end before its button is tapped.
        play.scene.harness.StepSeconds(1.0);

        play.TapFreeGift();  // the video face
        play.ShownAd({platform::AdEvent::Type::Opened, platform::AdEvent::Type::RewardEarned,
                      platform::AdEvent::Type::Closed});
        play.scene.harness.StepSeconds(0.6);
        const _DataTheme& owned = play.data().dataTheme();
        const std::vector<std::int32_t>& ownedOfKind =
            c.kind == _TypeGift::Tube ? owned.listThemeTubeUsed : owned.listThemeBackGroundUsed;
        EXPECT_NE(std::find(ownedOfKind.begin(), ownedOfKind.end(), theme), ownedOfKind.end()) << c.reward;
        EXPECT_EQ(play.EventsWith("ad_video_reward", "ad_video_rewardType", c.reward), 1);

        play.TapFreeGift();  // the use face: wear it and go on
        play.scene.harness.StepSeconds(kD + 0.1);
        EXPECT_EQ(c.kind == _TypeGift::Tube ? play.data().indexThemeTube() : play.data().indexThemeBackGround(), theme)
            << c.reward;
        EXPECT_FALSE(play.IsOpen()) << c.reward;
    }
}
