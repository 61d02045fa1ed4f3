#pragma once
#include "platform/di/Deps.h"

class _DataInGame;

// One short vibration while the player's vibration switch is on (stand-in: VibratePeek).
class _VibratorInGame {
public:
    using Dependencies = platform::Deps<_DataInGame&>;

    explicit _VibratorInGame(_DataInGame& dataInGame) : _dataInGame(dataInGame) {}

    void VibratePeek();

private:
    _DataInGame& _dataInGame;
};
