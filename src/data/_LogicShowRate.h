#pragma once
#include <cstdint>

#include "platform/di/Deps.h"

namespace platform {
class Container;
}
class _DataInGame;
struct _DataPopupRate;

// Whether the rating offer is due after a level-complete or notification-gift popup has closed:
// first at the start level, then after every `distanceLevelShowRate` checks passed over; never
// during the tutorial or once the player has submitted a rating. The count is kept for the run
// only.
class _LogicShowRate {
public:
    using Dependencies = platform::Deps<_DataPopupRate&>;

    // The asset is read on every check, so the remote start level reaches it.
    explicit _LogicShowRate(_DataPopupRate& dataPopupRate) : _dataPopupRate(dataPopupRate) {}

    void Inject(platform::Container& container);

    bool IsShowPopupRateWhenCompleteLevel();

private:
    _DataPopupRate& _dataPopupRate;
    std::int32_t _countLevelOver = 0;
    _DataInGame* _dataInGame = nullptr;
};
