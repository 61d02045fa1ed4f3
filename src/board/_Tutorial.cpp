#include "board/_Tutorial.h"

#include "data/_DataInGame.h"
#include "platform/di/Container.h"

void _Tutorial::Inject(platform::Container& container) { _dataInGame = &container.Resolve<_DataInGame>(); }

LevelTut _Tutorial::levelTut() const {
    switch (_dataInGame->numCurrentLevel()) {
        case 0: return LevelTut::Begin;
        case 1: return LevelTut::Level1;
        default: return LevelTut::End;
    }
}
