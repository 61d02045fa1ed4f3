/*
 * Checks how a sound value selects its clip and audio source, and when nothing is played.
 * MakeSound binds the class under test to a scene object and a set of clips, and resolving it puts
 * seven sources on that object. Tests then read the plays from the counting sink and the playing
 * state from the sources. A frame of Step lasts 0.01 seconds, which the overlap test relies on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "PresentationFixture.h"
#include "presentation/_SoundInGame.h"
#include "support/SevenSoundClips.h"

using platform::AudioClip;
using platform::AudioSource;

namespace {

class SoundInGameTest : public PresentationFixture {
protected:
    // Must run before Sources is called, because soundObject is null until then.
    _SoundInGame& MakeSound(const _DataSoundInGame& data = SevenSoundClips()) {
        soundObject = scene.CreateObject("Sounds", camera);
        // With std::ref the binding refers to the object itself, so the sources land where the
        // tests look for them.
        container.Bind<_SoundInGame>().WithArguments(std::ref(*soundObject), data);
        return container.Resolve<_SoundInGame>();
    }
    // The tests use the sound's value as index into this list, so DropBall is found at 1.
    std::vector<AudioSource*> Sources() const { return soundObject->GetComponents<AudioSource>(); }

    platform::GameObject* camera = scene.CreateObject("Main Camera");
    platform::GameObject* soundObject = nullptr;
};

TEST_F(SoundInGameTest, WithSoundOffNothingReachesTheAudioBackend) {
    _SoundInGame& sound = MakeSound();
    dataInGame->set_isSound(false);
    // Set to zero after the sound object is built, so that calls made while building it don't
    // count.
    audio->calls = 0;
    for (int value = 0; value < 7; ++value) sound.PlaySound(static_cast<_TypeSound>(value));
    EXPECT_EQ(audio->calls, 0);
    EXPECT_TRUE(audio->plays().empty());
}

TEST_F(SoundInGameTest, EachSoundPlaysItsOwnClipOnTheSourceOfItsValue) {
    const char* expected[] = {"ChoosingBall", "DropBall",   "TubeFull",      "CompleteLevel",
                              "ProcessingBox", "EffectCoin", "OpenRewardGift"};
    _SoundInGame& sound = MakeSound();
    ASSERT_EQ(Sources().size(), 7u);
    for (int value = 0; value < 7; ++value) {
        SCOPED_TRACE(expected[value]);
        // No time passes in this loop, so the previous sound would still be running and its source
        // would fail the last check.
        for (AudioSource* source : Sources()) source->Stop();
        audio->Clear();
        sound.PlaySound(static_cast<_TypeSound>(value));
        ASSERT_EQ(audio->plays().size(), 1u);
        EXPECT_EQ(audio->plays()[0].clipName, expected[value]);
        EXPECT_FALSE(audio->plays()[0].loop);
        for (int index = 0; index < 7; ++index) EXPECT_EQ(Sources()[index]->isPlaying(), index == value);
    }
}

TEST_F(SoundInGameTest, RepeatedDropsOverlapOnTheSameSource) {
    _SoundInGame& sound = MakeSound();
    sound.PlaySound(_TypeSound::DropBall);
    // 50 frames are 0.5 seconds, so the clip lasts one second.
    Step(50);  // half the clip
    sound.PlaySound(_TypeSound::DropBall);
    EXPECT_EQ(audio->PlayingCount("DropBall"), 2);
    // 1.1 seconds after the first drop it is over, while the second has played for 0.6. Had the
    // second drop cut off the first, the count above would have been 1.
    Step(60);  // the first has ended, the second not yet
    EXPECT_EQ(audio->PlayingCount("DropBall"), 1);
    EXPECT_TRUE(Sources()[1]->isPlaying());
}

TEST_F(SoundInGameTest, TheSwitchIsReadAtEveryCall) {
    _SoundInGame& sound = MakeSound();
    dataInGame->set_isSound(false);
    sound.PlaySound(_TypeSound::TubeFull);
    dataInGame->set_isSound(true);
    sound.PlaySound(_TypeSound::TubeFull);
    // A switch read once and kept would give no play or two.
    EXPECT_EQ(audio->plays().size(), 1u);
}

TEST_F(SoundInGameTest, AnEmptyClipKeepsItsSourceAndPlaysNothing) {
    _DataSoundInGame data = SevenSoundClips();
    // The empty clip sits before the last sound. If its source were left out, the sources after it
    // would move down and OpenRewardGift would no longer match its index.
    data.completeLevel = nullptr;
    _SoundInGame& sound = MakeSound(data);
    EXPECT_EQ(Sources().size(), 7u);
    sound.PlaySound(_TypeSound::CompleteLevel);
    sound.PlaySound(_TypeSound::OpenRewardGift);
    ASSERT_EQ(audio->plays().size(), 1u);
    EXPECT_EQ(audio->plays()[0].clipName, "OpenRewardGift");
}

TEST_F(SoundInGameTest, TheSourcesLiveOnTheGivenObjectAlone) {
    MakeSound();
    // Counts components of every kind, so anything added besides the seven sources would show up.
    EXPECT_EQ(soundObject->components().size(), 7u);
    EXPECT_TRUE(camera->GetComponents<AudioSource>().empty());
}

TEST_F(SoundInGameTest, AValueOutsideTheSevenSoundsIsAnError) {
    _SoundInGame& sound = MakeSound();
    try {
        // The last sound has value 6, so 7 is the first one past the end. FAIL is reached only
        // when nothing was thrown.
        sound.PlaySound(static_cast<_TypeSound>(7));
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "type sound not found data or something errors");
    }
    // The error has to come before any clip is started.
    EXPECT_TRUE(audio->plays().empty());
}

}  // namespace
