/*
 * Runs the coin effect on the manual clock and checks where each coin stands and whether it is
 * switched on. MakeEffect builds the effect from the template, the timing data, the end point and
 * the parent; DoEffectCoins starts a run, and stepping the engine in frames of 0.01 s moves it on.
 * The coins are read back as the parent's children, so the tests need no access to the effect's
 * own state. Changes to the data come before MakeEffect, because the coins are made there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "PresentationFixture.h"
#include "platform/core/Log.h"
#include "platform/di/ObjectCreation.h"
#include "presentation/_EffectCoin.h"

using platform::GameObject;
using platform::Vec2;

namespace {

constexpr float kFrame = 0.01f;
constexpr Vec2 kStart{100, 200};
constexpr Vec2 kEnd{900, 1700};

// x and y may be off by less than 0.001, which absorbs float rounding in the moves, while z has to
// be exactly 0.
bool At(const GameObject& coin, Vec2 point) {
    const platform::Vec3 p = coin.transform().position();
    return std::fabs(p.x - point.x) < 1e-3f && std::fabs(p.y - point.y) < 1e-3f && p.z == 0;
}

class EffectCoinTest : public PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        platform::ObjectCreation::Publish(container);
        parent->transform().set_position({kStart.x, kStart.y, 0});
        data.numEffectCoin = 10;
        // The points are (0, 600), (40, 600) up to (360, 600). None equals kStart or kEnd, so At
        // can tell the stages of a flight apart.
        for (int i = 0; i < 10; ++i) data.posEffectCoins.emplace_back(40.0f * i, 600);
        data.durationMoveFly = 0.3f;
        data.durationMoveToEnd = 0.4f;
    }
    void TearDown() override {
        PresentationFixture::TearDown();
    }

    std::unique_ptr<_EffectCoin> MakeEffect() { return std::make_unique<_EffectCoin>(coinTemplate, data, kEnd, *parent); }
    std::vector<GameObject*> Coins() const {
        std::vector<GameObject*> coins;
        for (const auto& child : parent->children()) coins.push_back(child.get());
        return coins;
    }

    platform::Template coinTemplate{"Effects/Coin", [](platform::Scene& scene, GameObject* under) {
                                        return scene.CreateObject("Coin", under);
                                    }};
    GameObject* parent = scene.CreateObject("Coins");
    _DataPosEffectCoin data;
};

TEST_F(EffectCoinTest, MakesTheCoinsSwitchedOffAtTheStart) {
    auto effect = MakeEffect();
    ASSERT_EQ(Coins().size(), 10u);
    for (GameObject* coin : Coins()) {
        EXPECT_FALSE(coin->activeSelf());
        EXPECT_TRUE(At(*coin, kStart));
    }
}

// Every coin flies out at once, leaves for the counter at 0.5 + 0.08 (i + 1) s and disappears back
// at the start when it arrives, durationMoveToEnd later.
TEST_F(EffectCoinTest, RunsTheCoinTimeline) {
    auto effect = MakeEffect();
    const std::vector<GameObject*> coins = Coins();
    effect->DoEffectCoins();
    for (GameObject* coin : coins) EXPECT_TRUE(coin->activeSelf());

    // -1 means not seen yet, so only the first frame of each change is kept.
    std::vector<double> left(10, -1), arrived(10, -1);
    // 200 frames make 2 s, enough for the last coin, which arrives at 1.3 + 0.4 = 1.7 s.
    for (int frame = 1; frame <= 200; ++frame) {
        engine.Step(kFrame);
        const double now = engine.time().time();
        for (size_t i = 0; i < coins.size(); ++i) {
            // Before 0.3 s a coin is still flying out and is not at its point either; waiting
            // until 0.45 keeps that from counting as leaving.
            if (now > 0.45 && left[i] < 0 && !At(*coins[i], data.posEffectCoins[i])) left[i] = now;
            if (arrived[i] < 0 && !coins[i]->activeSelf()) arrived[i] = now;
            // The fly-out ends at 0.3 s and the first coin leaves at 0.58 s, so in between all ten
            // must rest on their points.
            if (now > 0.3 && now < 0.575) {
                EXPECT_TRUE(At(*coins[i], data.posEffectCoins[i])) << "coin " << i << " at " << now;
            }
        }
    }
    for (size_t i = 0; i < coins.size(); ++i) {
        const double leaves = 0.5 + 0.08 * static_cast<double>(i + 1);
        EXPECT_NEAR(left[i], leaves, 1.5 * kFrame) << "coin " << i;
        EXPECT_NEAR(arrived[i], leaves + 0.4, 1.5 * kFrame) << "coin " << i;
        EXPECT_TRUE(At(*coins[i], kStart)) << "coin " << i;
    }
    EXPECT_NEAR(left[9], 1.3, 1.5 * kFrame);
}

TEST_F(EffectCoinTest, UsesNoMoreCoinsThanItHasPoints) {
    data.posEffectCoins.resize(4);
    platform::Log::StartRecording();
    auto effect = MakeEffect();
    EXPECT_TRUE(platform::Log::RecordedContains("10 coins but only 4 points"));
    platform::Log::StopRecording();
    ASSERT_EQ(Coins().size(), 4u);

    effect->DoEffectCoins();
    Step(200, kFrame);
    for (GameObject* coin : Coins()) EXPECT_TRUE(At(*coin, kStart));
}

TEST_F(EffectCoinTest, ARunOutlivesTheEffectThatStartedIt) {
    auto effect = MakeEffect();
    effect->DoEffectCoins();
    // Destroyed before the first frame, so the whole run has to work without the effect object.
    effect.reset();
    Step(200, kFrame);
    for (GameObject* coin : Coins()) {
        EXPECT_FALSE(coin->activeSelf());
        EXPECT_TRUE(At(*coin, kStart));
    }
}

TEST_F(EffectCoinTest, ARunEndsWithItsParent) {
    auto effect = MakeEffect();
    effect->DoEffectCoins();
    // At 0.6 s the first coin has left (0.58 s) and the others still wait, so the parent goes in
    // the middle of a run.
    Step(60, kFrame);
    scene.Destroy(parent);
    Step(200, kFrame);  // must not reach the destroyed coins
    EXPECT_EQ(engine.sequences().RunningCount(), 0u);
    // The effect is still alive but its parent is gone: a new start must add no sequence.
    effect->DoEffectCoins();
    EXPECT_EQ(engine.sequences().RunningCount(), 0u);
}

}  // namespace
