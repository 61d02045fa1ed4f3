/*
 * Drives a percentage label and a fill image from progress kept in the player data. The
 * constructor loads the stored progress, IsReceiveGift adds to it and animates the change, and
 * ResetValueWhenClickNextLevel clears it for the next round. The two progress fields mirror the
 * store and change only once a count-up has ended, so during one they still hold the old values.
 */
#include "popups/_LogicProcessingGift.h"

#include <algorithm>
#include <string>

#include "data/_DataInGame.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/tasks/Delay.h"
#include "presentation/_SoundInGame.h"

namespace {
// Length of a whole count-up, shared by its steps: 4 steps wait 250 ms each.
constexpr int kCountUpMs = 1000;
constexpr float kFillScale = 100;

// Accepts null, so callers can pass an unset handle or a missing bar frame directly.
void SetActive(platform::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

// The drawing bound is the configured maximum plus one, computed in 64 bits and clamped so that
// INT32_MAX does not overflow.
_LogicProcessingGift::_LogicProcessingGift(_DataInGame& dataInGame, const _DataPopupCompleteLevel& data,
                                           platform::Label* textNumProcess, platform::Image* imageBoxProcess,
                                           platform::GameObject* textAwesome, platform::GameObject* parentTextLevel,
                                           _SoundInGame& soundInGame)
    : _dataInGame(dataInGame),
      _data(data),
      _maxPlusProcessGift(static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{data.maxPlusProcessGift} + 1, INT32_MAX))),
      _textNumProcess(textNumProcess),
      _imageBoxProcess(imageBoxProcess),
      _textAwesome(textAwesome),
      _parentTextLevel(parentTextLevel),
      _soundInGame(soundInGame) {
    SetActive(BarFrame(), true);
    SetActive(textAwesome, false);
    SetActive(parentTextLevel, true);
    // Both values must be loaded before SetInfoProcessingGift below, which draws from them.
    _numFloatImageProcessing = dataInGame.numFloatProcessingBox();
    _numProcessingGift = dataInGame.numTextProcessingBox();
    _durationPlusProcessing = kCountUpMs / std::max(_data.numStepPlusCoin, 1);
    SetInfoProcessingGift();
}

platform::Task<bool> _LogicProcessingGift::IsReceiveGift() {
    const std::int32_t start = _numProcessingGift;
    std::int64_t increment = platform::Random::Range(_data.minPlusProcessGift, _maxPlusProcessGift);
    // Cuts the increment to what is left: at 90 with a maximum of 100, a draw of 15 becomes 10 and
    // the full-bar text replaces the level group.
    if (start + increment >= _data.numMaxProcessing) {
        SetActive(_textAwesome.get(), true);
        SetActive(_parentTextLevel.get(), false);
        increment = std::int64_t{_data.numMaxProcessing} - start;
    }
    // Stored first: the count-up below only shows the way there.
    _dataInGame.AddProcessingBox(increment);
    // The end values are read back from the store, so the bar finishes on what was really saved.
    const std::int32_t end = _dataInGame.numTextProcessingBox();
    const float endFill = _dataInGame.numFloatProcessingBox();

    const std::int32_t steps = std::max(_data.numStepPlusCoin, 1);
    // Rounded down: going from 30 to 47 in 5 steps gives 3, showing 33, 36, 39, 42 and 45; the
    // final display below then jumps to 47.
    const std::int64_t step = (std::int64_t{end} - start) / steps;
    // With a step of 0 the bar goes straight to its end value, without sounds or waits.
    if (step > 0) {
        for (std::int32_t k = 1; k <= steps; ++k) {
            const std::int64_t value = std::int64_t{start} + std::int64_t{step} * k;
            ShowProgress(value, static_cast<float>(value) / kFillScale);
            _soundInGame.PlaySound(_TypeSound::ProcessingBox);
            co_await platform::Delay(_durationPlusProcessing);
        }
    }
    _numProcessingGift = end;
    _numFloatImageProcessing = endFill;
    SetInfoProcessingGift();
    co_return _numProcessingGift >= kFull;
}

void _LogicProcessingGift::ResetValueWhenClickNextLevel() {
    SetActive(_textAwesome.get(), false);
    SetActive(_parentTextLevel.get(), true);
    // Store and fields are cleared before the early return below, so the progress is 0 even while
    // the label still shows the old percentage.
    _dataInGame.set_processingBox(0, 0);
    _numProcessingGift = 0;
    _numFloatImageProcessing = 0;
    platform::Label* label = _textNumProcess.get();
    if (label && label->gameObject().activeInHierarchy()) return;  // the next count-up writes it
    // Brings back the frame and label that DoActionWhenWaitOnClickFreeGift may have hidden.
    SetActive(BarFrame(), true);
    if (label) label->gameObject().SetActive(true);
    SetInfoProcessingGift();
}

void _LogicProcessingGift::DoActionWhenWaitOnClickFreeGift() {
    SetActive(BarFrame(), false);
    if (platform::Label* label = _textNumProcess.get()) label->gameObject().SetActive(false);
}

void _LogicProcessingGift::SetInfoProcessingGift() { ShowProgress(_numProcessingGift, _numFloatImageProcessing); }

void _LogicProcessingGift::ShowProgress(std::int64_t percent, float fill) {
    if (platform::Label* label = _textNumProcess.get()) label->set_text(std::to_string(percent) + "%");
    if (platform::Image* image = _imageBoxProcess.get()) image->set_fillAmount(fill);
}

// Null when there is no image; SetActive then does nothing.
platform::GameObject* _LogicProcessingGift::BarFrame() const {
    platform::Image* image = _imageBoxProcess.get();
    return image ? image->gameObject().parent() : nullptr;
}
