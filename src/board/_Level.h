#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/tasks/Task.h"

namespace platform {
class Container;
}
class _BallFacade;
class _CreatorTube;
class _DataInGame;
class _PlayerState;
class _TubeFacade;

// The level controller on the root of every level. Only the set-up is here: collect and number
// the tubes and balls, lay the tubes out in rows and recompute their slots; themes, camera,
// the extra tube, reset, the win check and undo come with the level controller's own class.
class _Level : public platform::Component {
public:
    void Inject(platform::Container& container) override;
    void Start() override;

    // The set-up; it runs once per controller, whoever starts it first.
    platform::Task<> WaitChangeTheme();
    void ResetActionChangThemeWhenCreateLevelTut() {}

    const std::vector<_TubeFacade*>& listTubeInLevel() const { return _listTubeInLevel; }
    const std::vector<_BallFacade*>& listBallInLevel() const { return _listBallInLevel; }

private:
    platform::Task<bool> SetListTubeInLevel();
    void SetAllPosTube();

    std::vector<_TubeFacade*> _listTubeInLevel;
    std::vector<_BallFacade*> _listBallInLevel;
    _PlayerState* _playerState = nullptr;
    _CreatorTube* _creatorTube = nullptr;
    _DataInGame* _dataInGame = nullptr;
    bool _setUpStarted = false;
};
