#pragma once
#include <cstdint>

#include "platform/core/Math.h"

namespace platform {
class RectTransform;
}
class _DataInGame;

// Grows the level-number label of the level-complete popup, and its box, for each extra digit
// of the level shown; it resizes only when the number of digits changes.
class _FormatTextLevel {
public:
    _FormatTextLevel(platform::Vec2 vtDeltaPlusResize, _DataInGame& dataInGame)
        : _vtDeltaPlusResize(vtDeltaPlusResize), _dataInGame(dataInGame) {}

    // The sizes the two rectangles have at the first call are the sizes of a one-digit level;
    // numDeltaFix adds that many digits' worth to every size.
    void ResizeTextLevel(platform::RectTransform& parent, platform::RectTransform& textNumLevel,
                         std::int32_t numDeltaFix);

private:
    static std::int32_t ExtraDigits(std::int64_t numberShown);

    platform::Vec2 _vtDeltaPlusResize;
    _DataInGame& _dataInGame;
    std::int32_t _numDelta = -1;
    bool _isSet = false;
    platform::Vec2 _sizeParent;
    platform::Vec2 _sizeText;
};
