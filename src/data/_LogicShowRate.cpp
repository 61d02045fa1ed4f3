/*
 * Decides whether the rating offer is due; Inject must run before the first check, which reads the
 * saved progress through _dataInGame.
 */
#include "data/_LogicShowRate.h"

#include "data/_DataInGame.h"
#include "data/_DataPopupRate.h"
#include "platform/di/Container.h"

void _LogicShowRate::Inject(platform::Container& container) { _dataInGame = &container.Resolve<_DataInGame>(); }

bool _LogicShowRate::IsShowPopupRateWhenCompleteLevel() {
    const std::int32_t start = _dataPopupRate.numLevelStartShowRate;
    const std::int32_t level = _dataInGame->numCurrentLevel();
    if (_dataInGame->isTutorial() || !_dataInGame->isShowRate() || level < start) return false;
    if (level == start) return true;
    // With a distance of 5, five checks return false while the count rises from 0 to 5; the sixth
    // resets it and returns true.
    if (_countLevelOver < _dataPopupRate.distanceLevelShowRate) {
        ++_countLevelOver;
        return false;
    }
    _countLevelOver = 0;
    return true;
}
