/*
 * Checks where seven sliding popup parts stand before, during and after their slides, by reading
 * their local x. Each test starts from the parked, hidden layout that the constructor sets,
 * triggers a slide, steps the engine and compares all or some of the positions. The layout without
 * a gift, the one with a gift and the way back out are covered.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "popups/_AnimPopupCompleteLevel.h"

namespace {
// The seven sliding parts, in constructor order, on a canvas 1080 wide.
class AnimPopupCompleteLevelTest : public ::testing::Test {
protected:
    enum { ParentLevel, TextAwesome, BannerTop, BannerCoin, InfoCoin, BtnFreeGift, BtnNextLevel };

    void SetUp() override {
        for (size_t i = 0; i < parts.size(); ++i)
            parts[i] = engine.scene().CreateObject("part")->AddComponent<platform::RectTransform>();
        anim = std::make_unique<_AnimPopupCompleteLevel>(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5],
                                                         parts[6], 1080.0f);
    }
    float X(int part) const { return parts[part]->transform().localPosition().x; }
    // The float counter may round to one step more or less, so this suits checks of where a slide
    // ends and not of a moment inside it.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.01f) engine.Step(0.01f);
    }
    void ExpectXs(std::array<float, 7> xs) {
        for (int p = 0; p < 7; ++p) EXPECT_NEAR(X(p), xs[p], 1e-3) << "part " << p;
    }

    platform::Engine engine;
    std::array<platform::RectTransform*, 7> parts{};
    std::unique_ptr<_AnimPopupCompleteLevel> anim;
};
}  // namespace

TEST_F(AnimPopupCompleteLevelTest, PartsWaitOutsideHiddenAndComeInTopThenCoinsThenButtons) {
    // Parts park one canvas width to the left or right, except the top banner, which waits 200
    // further out at 1280.
    ExpectXs({-1080, -1080, 1280, 1080, -1080, -1080, 1080});
    for (auto* part : parts) EXPECT_FALSE(part->gameObject().activeSelf());

    anim->RunAnimShowObject(false);
    for (auto* part : parts) EXPECT_TRUE(part->gameObject().activeSelf());
    // The top slides from the call, the coin parts from the next sequence update, the buttons
    // from the one after.
    engine.Step(0.01f);
    EXPECT_GT(X(ParentLevel), -1080);
    EXPECT_LT(X(BannerTop), 1280);
    EXPECT_LT(X(BannerCoin), 1080);
    EXPECT_FLOAT_EQ(X(BtnNextLevel), 1080);
    engine.Step(0.01f);
    EXPECT_LT(X(BtnNextLevel), 1080);
    Run(0.5f);
    // Without a gift the label and the free gift button stay parked at -1080, though they were
    // activated with the rest, and the next button takes the centre.
    ExpectXs({0, -1080, 0, 0, 0, -1080, 0});

    anim->SetPosStartForGameObject();
    ExpectXs({-1080, -1080, 1280, 1080, -1080, -1080, 1080});
    for (auto* part : parts) EXPECT_FALSE(part->gameObject().activeSelf());
}

TEST_F(AnimPopupCompleteLevelTest, GiftBringsTheFullBarLabelAndBothButtonsToTheirQuarters) {
    anim->RunAnimShowObject(true);
    Run(0.5f);
    // With a gift the level parent stays out and the label comes in instead. The two buttons share
    // the row at a quarter of the canvas each side of the centre: 1080 / 4 = 270.
    ExpectXs({-1080, 0, 0, 0, 0, -270, 270});

    anim->DoHideBtnWhenOpenVideoGetGift();
    // Checked with no step in between: hiding places the buttons at once and does not slide them.
    EXPECT_FLOAT_EQ(X(BtnFreeGift), -1080);
    EXPECT_FLOAT_EQ(X(BtnNextLevel), 1080);
    anim->DoShowBtnWhenCompleteVideoGetGift(true);  // coins: only the next button, centred
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(BtnFreeGift), -1080);
    EXPECT_NEAR(X(BtnNextLevel), 0, 1e-3);
    anim->DoShowBtnWhenCompleteVideoGetGift(false);
    Run(0.5f);
    EXPECT_NEAR(X(BtnFreeGift), -270, 1e-3);
    EXPECT_NEAR(X(BtnNextLevel), 270, 1e-3);

    anim->RunAnimObjectOutCanvas();
    Run(0.2f);
    ExpectXs({-1080, -1080, 1280, 1080, -1080, -1080, 1080});
    EXPECT_TRUE(parts[BannerTop]->gameObject().activeSelf()) << "sliding out leaves them shown";
}
