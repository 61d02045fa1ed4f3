#pragma once
#include <cstdint>

// The seven game sounds; each value is also the index of the audio source that plays it.
enum class _TypeSound : std::uint8_t {
    ChoosingBall = 0,
    DropBall = 1,
    TubeFull = 2,
    CompleteLevel = 3,
    ProcessingBox = 4,
    EffectCoin = 5,
    OpenRewardGift = 6,
};
