/*
 * Plays the full-tube effect twice in the real game scene and checks that the second play restarts
 * the particle system the first one created.
 */
#include <gtest/gtest.h>

#include "board/_EffectTube.h"
#include "platform/backend/HeadlessHarness.h"
#include "startup/GameSceneFixture.h"

namespace {
class BoardEffectTube : public GameSceneFixture {};
}  // namespace

TEST_F(BoardEffectTube, TheGamesEffectBurstsOnceScaledAtThePointAndIsReusedOnceItStops) {
    GameScene& game = StartGame();
    platform::HeadlessHarness harness(engine);
    harness.StepFrame();
    auto& effectTube = game.container().Resolve<_EffectTube>();

    effectTube.PlayEffectTubeFull({1, 2});
    ASSERT_EQ(effectTube.listEffectTubeFull().size(), 1u);
    platform::ParticleSystem* effect = effectTube.listEffectTubeFull()[0].get();
    EXPECT_EQ(effect->gameObject().parent(), &effectTube.gameObject());
    EXPECT_EQ(effect->transform().position(), platform::Vec3(1, 2, 0));
    EXPECT_EQ(effect->transform().localScale(), platform::Vec3(1.3f, 1.3f, 1.3f));
    // Live particles are looked for only after a frame has run.
    harness.StepFrame();
    EXPECT_FALSE(effect->LiveParticles().empty());

    // Three seconds outlast the burst. Reuse depends on the effect having stopped, so the second
    // play must come after this wait.
    harness.StepSeconds(3);
    EXPECT_TRUE(effect->isStopped());
    effectTube.PlayEffectTubeFull({-1, 0});
    EXPECT_EQ(effectTube.listEffectTubeFull().size(), 1u);
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_EQ(effect->transform().position(), platform::Vec3(-1, 0, 0));
}
