#pragma once
#include <filesystem>
#include <memory>

#include "platform/engine/audio/AudioClip.h"

namespace platform {
class Resources;
}

// Designer asset: the clip of each game sound, in the order of _TypeSound. An empty clip plays nothing.
struct _DataSoundInGame {
    using Clip = std::shared_ptr<const platform::AudioClip>;

    Clip choosingBall;
    Clip dropBall;
    Clip tubeBall;
    Clip completeLevel;
    Clip processingBox;
    Clip effectCoin;
    Clip openRewardGift;

    // Each member of the file is a sound file's path among the resources. A missing member, or a
    // path that is unsafe or names no file, is logged naming the file and member and leaves that
    // sound empty.
    static _DataSoundInGame Load(const std::filesystem::path& file, const platform::Resources& resources);
    static std::filesystem::path AssetPath();
};
