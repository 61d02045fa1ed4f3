/*
 * Checks what a gift shows and gives once its kind is known: the picture with its size, scale,
 * angle and shake, the grant of a theme, and the count on the coin label. The tests build a
 * _RandomReceiveGift over the fixture's one image and its labels, then move time on by hand in
 * steps of 0.01 s. Because the image is shared, what one display leaves on it is still there for
 * the next. The gift object takes its box from the image when it is made, so a box has to be set
 * before that.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/tasks/Task.h"
#include "popups/GiftFixture.h"
#include "popups/_RandomReceiveGift.h"

using ::testing::ElementsAre;

class GiftShowTest : public GiftFixture {
protected:
    void SetUp() override {
        GiftFixture::SetUp();
        // MakeGift dereferences the theme component, so it has to be started before a test body
        // runs.
        StartTheme();
    }
    // The default amount runs from 25 with 26 as the excluded end, so tests can expect exactly 25;
    // the 10 is the number of steps the label counts in.
    _RandomReceiveGift MakeGift(_DataConfigRandomGiftCoinReceived coin = {25, 26, 10}) {
        _DataPopupCompleteLevel data;
        data.numPlusCoinComplete = 40;
        return _RandomReceiveGift(imageGift, coin, textCoin, *theme, *dataInGame,
                                  platform::Sprite("coinpack", {200, 160}), data);
    }
    platform::Transform& gift() { return imageGift->transform(); }
    platform::Vec2 size() { return imageGift->GetComponent<platform::RectTransform>()->sizeDelta(); }
};

TEST_F(GiftShowTest, EachKindShowsItsSpriteAtItsSizeScaleAndAngle) {
    _RandomReceiveGift show = MakeGift();
    struct Case {
        std::function<void()> display;
        std::string sprite;
        // The size before scaling: a ball of 128 at scale 2 covers 256.
        platform::Vec2 size;
        float scale, rotationZ;
    };
    const Case cases[] = {
        {[&] { show._giftBall.ShowImageGiftWithoutGrant(3); }, "ballicon/3", {128, 128}, 2, 0},
        {[&] { show._giftTube.ShowImageGiftWithoutGrant(2); }, "tube/2", {88, 640}, 1, -15},
        {[&] { show._giftTheme.ShowImageGiftWithoutGrant(4); }, "bgicon/4", {108, 192}, 1, 0},
        {[&] { show._giftCoin.ShowImageGift(); }, "coinpack", {200, 160}, 0.7f, 0},
    };
    // Hidden first, so the first case proves that a display switches the image on.
    imageGift->gameObject().SetActive(false);
    for (const Case& c : cases) {
        c.display();
        EXPECT_TRUE(imageGift->gameObject().activeSelf());
        EXPECT_EQ(imageGift->sprite(), c.sprite);
        EXPECT_EQ(size().x, c.size.x);
        EXPECT_EQ(size().y, c.size.y);
        EXPECT_FLOAT_EQ(gift().localScale().x, c.scale) << c.sprite;
        // The angle may be read back as 345 instead of -15; the remainder by 360 treats the two as
        // equal.
        EXPECT_NEAR(std::remainder(gift().localEulerAngles().z - c.rotationZ, 360.0f), 0, 1e-3) << c.sprite;
        // The checks above run before time moves, while the picture is at its plain scale. Without
        // these two seconds the shake of this case could still be turning the image in the next
        // one.
        Step(200, 0.01f);  // lets any shake run out
    }
}

// The pictures of the fixture: balls 128 x 128 shown at scale 2, tubes 88 x 640 turned by -15
// degrees, background icons 108 x 192 and the coin pack 200 x 160 at scale 0.7.
TEST_F(GiftShowTest, APictureThatWouldPassItsBoxIsMadeSmallerKeepingItsAspect) {
    struct Case {
        const char* what;
        platform::Vec2 box;
        std::function<void(_RandomReceiveGift&)> display;
        platform::Vec2 size;
    };
    // A turned tube takes 88 cos 15 + 640 sin 15 = 250.6 by 88 sin 15 + 640 cos 15 = 640.99.
    const float tubeFit = 256 / 640.99f;
    // The box limits the picture as seen, after scale and turn, while the expected sizes are those
    // before scaling. The ball covers 256, so a box 200 wide shrinks it by 200 / 256, from 128 to
    // 100. The coin pack covers 140 by 112, so a box 56 high halves it to 100 by 80.
    const Case cases[] = {
        {"a turned tube in a square box", {256, 256}, [](auto& show) { show._giftTube.ShowImageGiftWithoutGrant(2); },
         {88 * tubeFit, 640 * tubeFit}},
        {"a ball that fills the box at its scale", {256, 256},
         [](auto& show) { show._giftBall.ShowImageGiftWithoutGrant(3); }, {128, 128}},
        {"a ball in a smaller box", {200, 256}, [](auto& show) { show._giftBall.ShowImageGiftWithoutGrant(3); },
         {100, 100}},
        {"a background icon that fits", {256, 256}, [](auto& show) { show._giftTheme.ShowImageGiftWithoutGrant(4); },
         {108, 192}},
        {"the coin pack at its scale in a low box", {256, 56}, [](auto& show) { show._giftCoin.ShowImageGift(); },
         {100, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set anew for each case, because the display before it wrote its own size here: after the
        // turned tube the next gift would otherwise take a box of about 35 by 256.
        imageGift->GetComponent<platform::RectTransform>()->set_sizeDelta(c.box);
        _RandomReceiveGift show = MakeGift();  // takes the image's box as it stands
        c.display(show);
        EXPECT_NEAR(size().x, c.size.x, 0.01f);
        EXPECT_NEAR(size().y, c.size.y, 0.01f);
        Step(200, 0.01f);
    }
}

TEST_F(GiftShowTest, ThemeShakePopsAboutItsScaleAndComesBackWhileCoinsDoNotShake) {
    _RandomReceiveGift show = MakeGift();
    show._giftBall.ShowImageGiftWithoutGrant(1);
    Step(20, 0.01f);  // 0.2 s: the shake has started with its pop to 1.1 times 2
    EXPECT_NEAR(gift().localScale().x, 2.2f, 1e-3);
    Step(150, 0.01f);
    EXPECT_NEAR(gift().localScale().x, 2.0f, 1e-3);
    EXPECT_NEAR(std::remainder(gift().localEulerAngles().z, 360.0f), 0, 1e-2);

    show._giftCoin.ShowImageGift();
    // At 0.2 s the ball was already popped, so at 0.3 s a shake of the coin pack would be under
    // way.
    Step(30, 0.01f);
    EXPECT_FLOAT_EQ(gift().localScale().x, 0.7f);
}

TEST_F(GiftShowTest, GrantingTheLastThemeOfAKindTakesTheKindOutOfTheDraw) {
    _RandomReceiveGift show = MakeGift();
    // Stops one short of the end. Tube 0 is owned from the start, so tubes 1 to 3 are granted here
    // and tube 4 is left, which keeps the weight at 10.
    for (int n = 1; n < kTubes - 1; ++n) show._giftTube.ShowImageGift(n);
    EXPECT_EQ(theme->dataConfigRandomGift().ratioReceivedTube, 10);
    show._giftTube.ShowImageGift(kTubes - 1);
    EXPECT_THAT(ThemesOnDisk().listThemeTubeUsed, ElementsAre(0, 1, 2, 3, 4));
    EXPECT_EQ(theme->dataConfigRandomGift().ratioReceivedTube, 0);
    EXPECT_EQ(theme->dataConfigRandomGift().sumRatio, 90);
    EXPECT_EQ(imageGift->sprite(), "tube/4");

    // Outside the catalogue: nothing granted, nothing shown.
    show._giftTheme.ShowImageGift(kBackGrounds);
    EXPECT_THAT(ThemesOnDisk().listThemeBackGroundUsed, ElementsAre(0, 1));
    EXPECT_EQ(imageGift->sprite(), "tube/4");
}

TEST_F(GiftShowTest, CoinGiftCountsTheCoinLabelUpInStepsAndYieldsTheAmount) {
    struct Case {
        _DataConfigRandomGiftCoinReceived coin;
        std::vector<std::string> steps;  // the coin label during each 0.2 s step, then at the end
    };
    // The step is a whole-number division: 25 / 10 gives 2 a step, which reaches 60 after ten
    // steps, and the last 5 arrive with the final 65. With 3 / 5 the step is 0, so the label stays
    // at 40 until the end.
    const Case cases[] = {
        {{25, 26, 10}, {"42", "44", "46", "48", "50", "52", "54", "56", "58", "60", "65"}},
        // Fewer coins than steps: every step shows the start.
        {{3, 4, 5}, {"40", "40", "40", "40", "40", "43"}},
    };
    for (const Case& c : cases) {
        _RandomReceiveGift show = MakeGift(c.coin);
        textCoin->set_text("40");
        std::optional<_GiftReceived> result;
        Capture(show.ShowGift(_TypeGift::Coin), result);
        EXPECT_EQ(textPlusCoin->text(), platform::Cat('+', c.coin.minNumCoinReceived));
        EXPECT_EQ(imageGift->sprite(), "coinpack");
        // A marker no count would write, so the first change of the label can be told apart.
        textCoin->set_text("start");
        Step(49, 0.01f);
        EXPECT_EQ(textCoin->text(), "start") << "nothing counts before 0.5 s";
        // Puts the clock at 0.51 s. The reads below then fall 0.01 s inside each 0.2 s step, not
        // on its edge, where rounding could decide the result.
        Step(2, 0.01f);
        for (const std::string& expected : c.steps) {
            EXPECT_EQ(textCoin->text(), expected);
            Step(20, 0.01f);
        }
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(*result, (_GiftReceived{_TypeGift::Coin, c.coin.minNumCoinReceived}));
        EXPECT_EQ(dataInGame->numCoin(), 0) << "the show credits nothing";
    }
}

TEST_F(GiftShowTest, ThemeKindWithNothingLeftShowsCoinsInstead) {
    for (int n = 2; n < kBackGrounds; ++n) dataInGame->AddThemeBackGroundUsed(n);
    _RandomReceiveGift show = MakeGift();
    std::optional<_GiftReceived> result;
    Capture(show.ShowGift(_TypeGift::Theme), result);
    // Long enough for the 0.5 s wait, ten steps of 0.2 s and the end of the count.
    Step(300, 0.01f);
    ASSERT_TRUE(result.has_value());
    // The result names what was really shown, not the kind that was asked for.
    EXPECT_EQ(result->type, _TypeGift::Coin);
    EXPECT_EQ(result->value, 25);
    EXPECT_EQ(imageGift->sprite(), "coinpack");
}
