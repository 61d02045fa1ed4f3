/*
 * Runs evenly spaced coin sounds as a coroutine on the engine's scheduler. DoRunEffectCoin gives
 * each run a copy of the timing data but a reference to the sound player, so the destructor stops
 * the runs still held. Runs may overlap.
 */
#include "presentation/_EffectRunTextCoin.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/tasks/SequenceScheduler.h"
#include "platform/tasks/WaitForSeconds.h"
#include "presentation/_SoundInGame.h"

_EffectRunTextCoin::_EffectRunTextCoin(const _DataEffectRunCoin& dataEffectRunCoin, _DataInGame& dataInGame,
                                       _SoundInGame& soundInGame)
    : _dataEffectRunCoin(dataEffectRunCoin), _dataInGame(dataInGame), _soundInGame(soundInGame) {}

_EffectRunTextCoin::~_EffectRunTextCoin() {
    if (platform::Engine* engine = platform::Engine::CurrentOrNull())
        for (platform::SequenceHandle run : _runs) engine->sequences().Stop(run);
}

void _EffectRunTextCoin::DoRunEffectCoin(std::int32_t) {
    if (_dataEffectRunCoin.stepEffectCoin <= 0) return;
    platform::SequenceScheduler& sequences = platform::Engine::Current().sequences();
    // Drops the handles of finished runs, so the list does not grow with each call.
    std::erase_if(_runs, [&](platform::SequenceHandle run) { return !sequences.IsRunning(run); });
    _runs.push_back(sequences.Run(WaitRunEffectCoin(_dataEffectRunCoin, _soundInGame)));
}

platform::Sequence _EffectRunTextCoin::WaitRunEffectCoin(_DataEffectRunCoin data, _SoundInGame& soundInGame) {
    // Needs a step count above 0, which the caller checks: 1 second in 5 steps gives 0.1, with
    // sounds at 0.1, 0.3 up to 0.9.
    const float halfStep = data.durationEffectCoin / static_cast<float>(data.stepEffectCoin) * 0.5f;
    for (std::int32_t step = 0; step < data.stepEffectCoin; ++step) {
        co_await platform::WaitForSeconds(halfStep);
        soundInGame.PlaySound(_TypeSound::EffectCoin);
        co_await platform::WaitForSeconds(halfStep);
    }
}
