/*
 * Runs ParticleSystem effects on engine time and checks when they stop and which particles are
 * alive. MakeEffect sets duration, lifetime and looping, Play starts the clock, and StepSeconds
 * advances it in fixed frames. A non-looping effect ends once its duration has passed and its
 * particles have died; a looping one emits a burst per duration until stopped.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/2d/ParticleSystem.h"
#include "platform/engine/Engine.h"

using namespace platform;

namespace {
class WorldParticleTest : public ::testing::Test {
protected:
    ParticleSystem* MakeEffect(float duration, float lifetime, bool loop = false) {
        auto* effect = engine.scene().CreateObject("effect")->AddComponent<ParticleSystem>();
        effect->set_duration(duration);
        effect->set_startLifetime(lifetime);
        effect->set_loop(loop);
        return effect;
    }
    void StepSeconds(float seconds, float frame = 0.1f) {
        // Rounds to the nearest frame count, because float division can fall just short of a whole
        // number.
        const int frames = static_cast<int>(std::lround(seconds / frame));
        for (int i = 0; i < frames; ++i) engine.Step(frame);
    }
    Engine engine;
};
}  // namespace

TEST_F(WorldParticleTest, StopsAfterItsDurationOnGameTimeOnly) {
    ParticleSystem* effect = MakeEffect(1, 0.5f);
    EXPECT_TRUE(effect->isStopped());
    effect->Play();
    StepSeconds(0.5f);
    EXPECT_TRUE(effect->isPlaying());

    // Frames still run at time scale 0 but add no game time, so the effect stays at 0.5 s through
    // 3 s of steps.
    engine.time().set_timeScale(0);
    StepSeconds(3);
    EXPECT_TRUE(effect->isPlaying());

    engine.time().set_timeScale(1);
    StepSeconds(0.4f);
    EXPECT_TRUE(effect->isPlaying());
    // The clock goes from 0.9 s to 1.1 s here, crossing the 1 s duration; the frozen stretch did
    // not count.
    StepSeconds(0.2f);
    EXPECT_TRUE(effect->isStopped());
    EXPECT_TRUE(effect->LiveParticles().empty());
}

TEST_F(WorldParticleTest, LongLivedParticlesKeepItPlayingUntilTheyDie) {
    ParticleSystem* effect = MakeEffect(0.5f, 1.5f);
    effect->Play();
    StepSeconds(1.0f);
    EXPECT_TRUE(effect->isPlaying());
    // The duration ended at 0.5 s, yet the particles live until 1.5 s and hold the effect in the
    // playing state. Ten is the burst size when none is set.
    EXPECT_EQ(effect->LiveParticles().size(), 10u);
    StepSeconds(0.6f);
    EXPECT_TRUE(effect->isStopped());
}

TEST_F(WorldParticleTest, LoopingNeverStopsAndKeepsOnlyLiveBursts) {
    ParticleSystem* effect = MakeEffect(0.5f, 0.75f, true);
    effect->set_burstCount(4);
    effect->Play();
    StepSeconds(10.2f);
    EXPECT_TRUE(effect->isPlaying());
    // Bursts start every 0.5 s and live 0.75 s: at 10.2 s those of 9.5 and 10.0 are alive.
    EXPECT_EQ(effect->LiveParticles().size(), 8u);
    // Clear drops the particles but leaves the clock and the looping alone.
    effect->Clear();
    EXPECT_TRUE(effect->LiveParticles().empty());
    EXPECT_TRUE(effect->isPlaying());
    StepSeconds(0.4f);  // the burst of 10.5 s
    // At 10.6 s the burst of 10.0 would be only 0.6 s old and still alive, so a count of 4 rather
    // than 8 shows that Clear really removed it.
    EXPECT_EQ(effect->LiveParticles().size(), 4u);
    effect->Stop();
    EXPECT_TRUE(effect->isStopped());
    EXPECT_TRUE(effect->LiveParticles().empty());
}

TEST_F(WorldParticleTest, PlayRestartsAStoppedEffectButNotARunningOne) {
    ParticleSystem* effect = MakeEffect(1, 1);
    effect->Play();
    StepSeconds(0.6f);
    effect->Play();
    // Play on a running effect is ignored: the time stays at 0.6 s, so the effect still ends at 1
    // s.
    EXPECT_NEAR(effect->time(), 0.6f, 1e-4);
    StepSeconds(0.5f);
    ASSERT_TRUE(effect->isStopped());
    effect->Play();
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_FLOAT_EQ(effect->time(), 0);
}

TEST_F(WorldParticleTest, ParticlesFlyOutFromTheObjectAndScaleWithIt) {
    ParticleSystem* effect = MakeEffect(1, 1);
    effect->set_burstCount(4);
    effect->set_startSpeed(2);
    effect->set_startSize(0.1f);
    effect->transform().set_position({1, 1, 0});
    effect->transform().set_localScale({1.3f, 1.3f, 1.3f});
    effect->Play();
    StepSeconds(0.5f);
    const auto particles = effect->LiveParticles();
    ASSERT_EQ(particles.size(), 4u);
    // Particle 0 flies along +x, particle 1 along +y: 2 units/s * 0.5 s * scale 1.3.
    EXPECT_NEAR(particles[0].position.x, 1 + 1.3f, 1e-3);
    EXPECT_NEAR(particles[0].position.y, 1, 1e-3);
    EXPECT_NEAR(particles[1].position.y, 1 + 1.3f, 1e-3);
    // The object's scale applies to particle size as well as to distance: 0.1 * 1.3 = 0.13.
    EXPECT_NEAR(particles[1].size, 0.13f, 1e-5);
}
