/*
 * Runs the SDL_mixer audio port against SDL's dummy driver, so voices can start, overlap and stop
 * without sound hardware. A scoped guard sets the driver name before the audio object is built,
 * because SDL reads SDL_AUDIODRIVER when it opens audio. Failure is checked as silence: Play gives
 * kNoVoice and the log gets one entry.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/backend/SdlMixerAudio.h"
#include "platform/core/Log.h"

using namespace platform;

namespace {

// Sets the SDL audio driver for one test, and puts the previous one back.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) previous_ = old;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        // A variable that was not set leaves previous_ empty, so it is removed again instead of
        // staying behind as an empty value.
        if (previous_.empty()) unsetenv("SDL_AUDIODRIVER");
        else setenv("SDL_AUDIODRIVER", previous_.c_str(), 1);
    }

private:
    std::string previous_;
};

const AudioClip kDrop{"dropBall", "Sounds/DropBall.wav", 0};
const AudioClip kFanfare{"completeLevel", "Sounds/CompleteLevel.wav", 0};

TEST(SdlMixerAudioTest, OneShotsOverlapOnTheDummyDevice) {
    AudioDriver driver("dummy");
    SdlMixerAudio audio;
    ASSERT_TRUE(audio.hasDevice());
    const auto first = audio.Play(kFanfare, 1, false);
    const auto second = audio.Play(kFanfare, 0.5f, false);
    const auto drop = audio.Play(kDrop, 1, false);
    ASSERT_NE(first, AudioPort::kNoVoice);
    ASSERT_NE(second, AudioPort::kNoVoice);
    EXPECT_NE(first, second);
    EXPECT_TRUE(audio.IsPlaying(first));
    EXPECT_TRUE(audio.IsPlaying(second));
    EXPECT_TRUE(audio.IsPlaying(drop));

    audio.Stop(first);
    EXPECT_FALSE(audio.IsPlaying(first));
    EXPECT_TRUE(audio.IsPlaying(second)) << "stopping one voice leaves the other";
}

TEST(SdlMixerAudioTest, ManyVoicesAtOnceStillPlay) {
    AudioDriver driver("dummy");
    SdlMixerAudio audio;
    std::vector<AudioPort::VoiceId> voices;
    // SDL_mixer starts with 8 mixing channels, so 40 overlapping plays need more than its default.
    for (int i = 0; i < 40; ++i) voices.push_back(audio.Play(kFanfare, 1, false));
    for (auto voice : voices) EXPECT_TRUE(audio.IsPlaying(voice));
}

TEST(SdlMixerAudioTest, NoDeviceOrMissingClipIsSilenceNotFailure) {
    {
        AudioDriver driver("no-such-driver");
        // Recording starts before construction, so the single entry expected below covers the
        // failed open, the Play and the Stop together.
        Log::StartRecording();
        SdlMixerAudio audio;
        EXPECT_FALSE(audio.hasDevice());
        EXPECT_EQ(audio.Play(kDrop, 1, false), AudioPort::kNoVoice);
        audio.Stop(1);
        EXPECT_EQ(Log::StopRecording().size(), 1u);
    }
    AudioDriver driver("dummy");
    SdlMixerAudio audio;
    // One path names no file and the other climbs out with "..". Recording restarts for each clip,
    // so its second Play must add no entry.
    for (const AudioClip& bad : {AudioClip{"gone", "Sounds/Missing.wav", 0}, AudioClip{"outside", "../secret.wav", 0}}) {
        Log::StartRecording();
        EXPECT_EQ(audio.Play(bad, 1, false), AudioPort::kNoVoice);
        EXPECT_EQ(audio.Play(bad, 1, false), AudioPort::kNoVoice);
        EXPECT_EQ(Log::StopRecording().size(), 1u) << bad.path << ": logged once, not on every play";
    }
}

}  // namespace
