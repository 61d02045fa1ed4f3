#pragma once
#include <cstdint>

#include "data/_DataPopupCompleteLevel.h"
#include "platform/engine/Handle.h"
#include "platform/tasks/Task.h"

namespace platform {
class GameObject;
class Image;
class Label;
}  // namespace platform
class _DataInGame;
class _SoundInGame;

// The gift bar of the level-complete popup: grows by a random number of percent points on every
// completed level, counts up to its new value with a sound at each step, and tells when it has
// reached 100. Its progress is stored with the player data, and is stored before the count-up is
// shown, so a game ended during the count-up keeps it.
class _LogicProcessingGift {
public:
    static constexpr std::int32_t kFull = 100;

    // imageBoxProcess's parent is the bar frame; textAwesome replaces parentTextLevel (the
    // level number's group) while the bar is full.
    _LogicProcessingGift(_DataInGame& dataInGame, const _DataPopupCompleteLevel& data, platform::Label* textNumProcess,
                         platform::Image* imageBoxProcess, platform::GameObject* textAwesome,
                         platform::GameObject* parentTextLevel, _SoundInGame& soundInGame);

    // Adds this level's increment, capped at numMaxProcessing, stores it, counts up in
    // numStepPlusCoin steps (none when the increment is below the step count) and yields whether
    // the bar has reached 100.
    platform::Task<bool> IsReceiveGift();
    // Empties the bar, stored and in memory; the bar shows "0%" at once unless its label is on
    // screen now.
    void ResetValueWhenClickNextLevel();
    // Hides the bar frame and the percentage label while the free gift is offered.
    void DoActionWhenWaitOnClickFreeGift();

    std::int32_t numProcessingGift() const { return _numProcessingGift; }
    float numFloatImageProcessing() const { return _numFloatImageProcessing; }

private:
    void SetInfoProcessingGift();
    void ShowProgress(std::int64_t percent, float fill);
    platform::GameObject* BarFrame() const;

    std::int32_t _numProcessingGift = 0;
    float _numFloatImageProcessing = 0;
    int _durationPlusProcessing = 0;
    _DataInGame& _dataInGame;
    _DataPopupCompleteLevel _data;
    std::int32_t _maxPlusProcessGift = 0;
    platform::Handle<platform::Label> _textNumProcess;
    platform::Handle<platform::Image> _imageBoxProcess;
    platform::Handle<platform::GameObject> _textAwesome;
    platform::Handle<platform::GameObject> _parentTextLevel;
    _SoundInGame& _soundInGame;
};
