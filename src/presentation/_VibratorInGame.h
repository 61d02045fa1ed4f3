#pragma once
#include "platform/di/Deps.h"

class _DataInGame;

// One short vibration when the player's vibration switch is on.
class _VibratorInGame {
public:
    using Dependencies = platform::Deps<_DataInGame&>;
    static constexpr int kVibrationMilliseconds = 100;

    explicit _VibratorInGame(_DataInGame& dataInGame) : _dataInGame(dataInGame) {}

    // The switch is read on every call.
    void VibratePeek();

private:
    _DataInGame& _dataInGame;
};
