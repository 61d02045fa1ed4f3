#pragma once
#include <memory>
#include <string>

#include "platform/engine/audio/AudioClip.h"
#include "presentation/_DataSoundInGame.h"

// One clip per game sound, named after the sound, for tests that play sounds without the
// designer file.
inline std::shared_ptr<const platform::AudioClip> SoundClip(const std::string& name) {
    return std::make_shared<platform::AudioClip>(platform::AudioClip{name, "Sounds/" + name + ".wav", 1.0});
}

inline _DataSoundInGame SevenSoundClips() {
    _DataSoundInGame data;
    data.choosingBall = SoundClip("ChoosingBall");
    data.dropBall = SoundClip("DropBall");
    data.tubeBall = SoundClip("TubeFull");
    data.completeLevel = SoundClip("CompleteLevel");
    data.processingBox = SoundClip("ProcessingBox");
    data.effectCoin = SoundClip("EffectCoin");
    data.openRewardGift = SoundClip("OpenRewardGift");
    return data;
}
