#pragma once
#include <cstdint>
#include <vector>

#include "platform/tasks/Sequence.h"
#include "platform/tasks/SequenceHandle.h"
#include "presentation/_DataEffectRunCoin.h"

class _DataInGame;
class _SoundInGame;

// Plays the coin sound in even steps over a set time: a sound at d, 3d, 5d... with
// d = durationEffectCoin / stepEffectCoin / 2. Its runs stop when it goes.
class _EffectRunTextCoin {
public:
    _EffectRunTextCoin(const _DataEffectRunCoin& dataEffectRunCoin, _DataInGame& dataInGame,
                       _SoundInGame& soundInGame);
    ~_EffectRunTextCoin();
    _EffectRunTextCoin(const _EffectRunTextCoin&) = delete;
    _EffectRunTextCoin& operator=(const _EffectRunTextCoin&) = delete;

    // Starts one sound run and returns at once; a step count of 0 or less plays nothing.
    void DoRunEffectCoin(std::int32_t numCoinDelta);

private:
    static platform::Sequence WaitRunEffectCoin(_DataEffectRunCoin data, _SoundInGame& soundInGame);

    _DataEffectRunCoin _dataEffectRunCoin;
    _DataInGame& _dataInGame;
    _SoundInGame& _soundInGame;
    std::vector<platform::SequenceHandle> _runs;
};
