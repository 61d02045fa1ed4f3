/*
 * Plays clips through an AudioSource and checks what reaches the recording sink behind
 * TestServices. Calls on the source start or change voices, engine.Step moves their playback time
 * on, and the sink is then asked for current voices or for its list of started plays. That list is
 * a history: an entry stays after its voice has ended, while PlayingCount covers only voices still
 * sounding.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/sdk/TestServices.h"

using namespace platform;

namespace {
class AudioSourceTest : public ::testing::Test {
protected:
    std::shared_ptr<const AudioClip> Clip(const char* name, double length) {
        return std::make_shared<const AudioClip>(AudioClip{name, std::string("Sounds/") + name + ".wav", length});
    }

    Engine engine;
    // Members are built in declaration order, so the engine has to come first: the services bind
    // to it and the source is created in its scene.
    TestServices services{engine};
    AudioSource* source = engine.scene().CreateObject("sound")->AddComponent<AudioSource>();
    std::shared_ptr<const AudioClip> drop = Clip("dropBall", 0.5);
};
}  // namespace

TEST_F(AudioSourceTest, OneShotsOverlapOnOneSource) {
    source->PlayOneShot(drop);
    engine.Step(0.3f);
    source->PlayOneShot(drop);
    EXPECT_EQ(services.audio.PlayingCount("dropBall"), 2);
    engine.Step(0.3f);
    // The first shot is now 0.6 s into a 0.5 s clip and has ended, while the second is only at 0.3
    // s. Each shot therefore keeps its own clock.
    EXPECT_EQ(services.audio.PlayingCount("dropBall"), 1);
    EXPECT_TRUE(source->isPlaying());
    engine.Step(0.3f);
    EXPECT_FALSE(source->isPlaying());
    ASSERT_EQ(services.audio.plays().size(), 2u);
    EXPECT_EQ(services.audio.plays()[1].path, "Sounds/dropBall.wav");
}

TEST_F(AudioSourceTest, PlayRestartsItsClipBesideTheOneShotsAndStopEndsAll) {
    source->set_clip(Clip("music", 10));
    source->set_loop(true);
    source->Play();
    source->PlayOneShot(drop);
    source->Play();
    // The second Play replaced the looping voice instead of adding another, and left the one-shot
    // alone.
    EXPECT_EQ(services.audio.PlayingCount("music"), 1);
    EXPECT_EQ(services.audio.PlayingCount("dropBall"), 1);
    EXPECT_TRUE(services.audio.plays().back().loop);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(services.audio.PlayingCount("music"), 0);
}

TEST_F(AudioSourceTest, VolumeAndMuteReachPlayingAndNewVoices) {
    source->set_volume(0.5f);
    source->PlayOneShot(drop, 0.5f);
    auto first = services.audio.plays().back().voice;
    // The voice gets source volume times shot volume, 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(services.audio.VolumeOf(first), 0.25f);
    source->set_mute(true);
    EXPECT_FLOAT_EQ(services.audio.VolumeOf(first), 0);
    source->PlayOneShot(drop);
    EXPECT_FLOAT_EQ(services.audio.plays().back().volume, 0);
    source->set_mute(false);
    source->set_volume(2);  // clamped
    // The shot's own 0.5 scale outlives the mute: the source volume is clamped to 1, so 1 * 0.5 =
    // 0.5.
    EXPECT_FLOAT_EQ(services.audio.VolumeOf(first), 0.5f);
}

TEST_F(AudioSourceTest, NoClipOrADisabledSourcePlaysNothing) {
    source->PlayOneShot(nullptr);
    source->Play();
    EXPECT_TRUE(services.audio.plays().empty());

    source->PlayOneShot(drop);
    source->gameObject().SetActive(false);
    EXPECT_EQ(services.audio.PlayingCount("dropBall"), 0) << "disabling stops the source";
    source->PlayOneShot(drop);
    // The one entry is the shot from before the deactivation; the later call added nothing.
    EXPECT_EQ(services.audio.plays().size(), 1u);
}

TEST_F(AudioSourceTest, TheHeadlessSinkKeepsOnlyTheRecentPlays) {
    const std::size_t total = 3 * RecordingAudioSink::kHistory;
    for (std::size_t i = 0; i < total; ++i) {
        source->PlayOneShot(Clip(("clip" + std::to_string(i)).c_str(), 0.01));
        // Stepping 0.02 s ends the 0.01 s clip before the next one starts, so voices do not pile
        // up.
        engine.Step(0.02f);
    }
    ASSERT_EQ(services.audio.plays().size(), RecordingAudioSink::kHistory);
    EXPECT_EQ(services.audio.plays().back().clipName, "clip" + std::to_string(total - 1));
    // With plays numbered from 0 to total - 1, the oldest one kept is total - kHistory.
    EXPECT_EQ(services.audio.plays().front().clipName, "clip" + std::to_string(total - RecordingAudioSink::kHistory));
}
