#include "board/_Level.h"

#include "board/_BallFacade.h"
#include "board/_CreatorTube.h"
#include "board/_PlayerState.h"
#include "board/_TubeFacade.h"
#include "data/_DataInGame.h"
#include "platform/di/Container.h"
#include "platform/tasks/EndOfFrame.h"

void _Level::Inject(platform::Container& container) {
    _playerState = &container.Resolve<_PlayerState>();
    _creatorTube = &container.Resolve<_CreatorTube>();
    _dataInGame = &container.Resolve<_DataInGame>();
}

void _Level::Start() { WaitChangeTheme(); }

platform::Task<> _Level::WaitChangeTheme() {
    if (_setUpStarted) co_return;
    _setUpStarted = true;
    co_await SetListTubeInLevel();
    _creatorTube->SortListTube(_playerState->numMaxBallInTube(), _listTubeInLevel);
    co_await platform::EndOfFrame();
    SetAllPosTube();
}

platform::Task<bool> _Level::SetListTubeInLevel() {
    _listTubeInLevel = gameObject().GetComponentsInChildren<_TubeFacade>();
    for (size_t i = 0; i < _listTubeInLevel.size(); ++i) {
        _listTubeInLevel[i]->set_maxNumBallInTube(_playerState->numMaxBallInTube());
        _listTubeInLevel[i]->set_idTube(static_cast<int>(i));
        if (_dataInGame->isTutorial()) _listTubeInLevel[i]->SetListPosBall();
    }
    co_await platform::EndOfFrame();
    _listBallInLevel.clear();
    for (_TubeFacade* tube : _listTubeInLevel)
        for (const platform::Handle<_BallFacade>& handle : tube->listBallCurrentTube()) {
            _BallFacade* ball = handle.get();
            if (!ball) continue;
            ball->set_indexBallInLevel(static_cast<int>(_listBallInLevel.size()));
            _listBallInLevel.push_back(ball);
        }
    co_return true;
}

void _Level::SetAllPosTube() {
    for (_TubeFacade* tube : _listTubeInLevel) tube->SetListPosBall();
}
