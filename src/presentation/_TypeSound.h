#pragma once
#include <cstdint>

// The seven game sounds; each value selects a clip and the audio source of the same index.
enum class _TypeSound : std::uint8_t {
    ChoosingBall = 0,
    DropBall = 1,
    TubeFull = 2,
    CompleteLevel = 3,
    ProcessingBox = 4,
    EffectCoin = 5,
    OpenRewardGift = 6,
};
