#pragma once
#include <cstdint>

// The kind of a popup: the registry's key and the screen named in screen-view events.
enum class _TypePopup : std::uint8_t {
    LevelComplete = 0,
    Settings = 1,
    Rate = 2,
    ThanksRate = 3,
    Shop = 4,
    Internet = 5,
    OpenGiftNoti = 7,
    ChooseLevel = 8,
};
