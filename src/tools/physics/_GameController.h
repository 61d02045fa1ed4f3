#pragma once
#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/tasks/Sequence.h"
#include "platform/tasks/SequenceHandle.h"
#include "tools/physics/_StateGame.h"

class _Ball;
class _Tube;
struct _DesignScene;

// The controller of the physics board: the lifted ball, the board's tubes and balls, a reset
// with a random deal, and the win check. It is the board's one instance from its creation on.
// It also carries the authoring tools' design reload, which re-lays a design scene's balls.
class _GameController : public platform::Component {
public:
    static inline platform::Handle<_GameController> instance;

    _StateGame stateGame = _StateGame::ChoosingATube;
    std::function<void()> doMoveDownBall;
    platform::Handle<_Ball> _ballCurrentChoosing;
    int _idTubeCurrentChossing = -1;
    int _maxBallInTube = 4;
    platform::Vec2 _posStartBallCurrent;
    platform::Handle<_Tube> _tubeCurrent;
    std::vector<platform::Handle<_Tube>> _listTube;
    platform::Handle<platform::GameObject> _popupWin;
    std::vector<platform::Handle<_Ball>> _listBallInLevel;
    bool isMovingBall = false;

    void Awake() override { instance = this; }
    void OnDestroy() override;

    void ReSetGame();
    void OnClickClearData() { ClearData(); }
    void ClearData();
    void CheckWin();
    void SetMassBall(float) {}
    void SetRandomListData();
    // No ball lifted.
    void ClearSelection();

    // Re-lays every tube of the first active level of a design scene from the balls under its
    // holder, logging the tubes that hold more than maxBallInTube balls and each tube's count;
    // false when a tube holds more.
    static bool OnReloadLevelWhenDesigning(_DesignScene& scene, int maxBallInTube, float distanceBallInTube);
    // The same re-lay without the check and the count lines.
    static void OnClickReset(_DesignScene& scene, float distanceBallInTube);

private:
    platform::Sequence WaitClickReset();
    platform::Sequence WaitResetData();
    platform::Sequence WaitCheckWin();
    bool IsWon() const;

    platform::SequenceHandle _sequenceReset;
    platform::SequenceHandle _sequenceWin;
};
