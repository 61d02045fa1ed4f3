/*
 * Widens the level label and its box by a fixed amount per extra digit, working from the sizes
 * stored at the first call so that growth never adds up.
 */
#include "presentation/_FormatTextLevel.h"

#include "data/_DataInGame.h"
#include "platform/engine/ui/RectTransform.h"

void _FormatTextLevel::ResizeTextLevel(platform::RectTransform& parent, platform::RectTransform& textNumLevel,
                                       std::int32_t numDeltaFix) {
    if (!_isSet) {
        _isSet = true;
        _sizeParent = parent.sizeDelta();
        _sizeText = textNumLevel.sizeDelta();
    }
    // The label shows the stored number plus one: stored 9 shows 10, one extra digit.
    const std::int32_t digits = ExtraDigits(std::int64_t{_dataInGame.numCurrentLevel()} + 1);
    // _numDelta starts at -1, so the first call gets past this.
    if (digits == _numDelta) return;
    const platform::Vec2 delta = _vtDeltaPlusResize * static_cast<float>(numDeltaFix + digits);
    parent.set_sizeDelta(_sizeParent + delta);
    textNumLevel.set_sizeDelta(_sizeText + delta);
    _numDelta = digits;
}

std::int32_t _FormatTextLevel::ExtraDigits(std::int64_t numberShown) {
    if (numberShown >= 1000) return 3;
    if (numberShown >= 100) return 2;
    if (numberShown >= 10) return 1;
    return 0;
}
