#pragma once
#include <memory>

#include "platform/engine/audio/AudioClip.h"

// The seven game sound clips, in the order of _TypeSound (stand-in: only the clips).
struct _DataSoundInGame {
    std::shared_ptr<const platform::AudioClip> choosingBall;
    std::shared_ptr<const platform::AudioClip> dropBall;
    std::shared_ptr<const platform::AudioClip> tubeBall;
    std::shared_ptr<const platform::AudioClip> completeLevel;
    std::shared_ptr<const platform::AudioClip> processingBox;
    std::shared_ptr<const platform::AudioClip> effectCoin;
    std::shared_ptr<const platform::AudioClip> openRewardGift;
};
