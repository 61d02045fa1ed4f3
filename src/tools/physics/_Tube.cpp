/*
 * Keeps a tube's balls as a stack, bottom at the front and top at the back, and resolves taps
 * against the selection that tubes share through _GameController::instance. A lifted ball leaves
 * its tube's list and stays with the controller until a later tap moves or returns it. SetListBall
 * refills the stack from the controller's balls and places them, while OnTap changes it through
 * AddBall and LiftTopBall. A tap that leaves the tube Complete ends in CheckWin.
 */
#include "tools/physics/_Tube.h"

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "tools/physics/_Ball.h"
#include "tools/physics/_GameController.h"

// Entry i is ball i's offset in y from the base that SetPosBall picks: with a base at y 2, the
// bottom ball rests at 1 and the third at 2.
void _Tube::Awake() { _listValueYBallInTube = {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}; }

void _Tube::set_headTube(platform::GameObject* head) {
    _headTube = head;
    if (!head) return;
    const platform::Vec3 p = head->transform().position();
    // This is a copy of the point, so a marker moved later changes nothing until this setter runs
    // again.
    _posHeadTube = {p.x, p.y};
}

_StateTube _Tube::GetStateTube() const {
    const _GameController* controller = _GameController::instance.get();
    if (_listBall.empty()) return _StateTube::CantChoose;
    // Equal colours count once the tube is full: with a maximum of 4, three equal balls give
    // Choose and four give Complete.
    if (!controller || GetNumBallInTube() < controller->_maxBallInTube) return _StateTube::Choose;
    const _IdBall colour = _listBall.front()->IdBall();
    for (const auto& ball : _listBall)
        if (ball->IdBall() != colour) return _StateTube::Choose;
    return _StateTube::Complete;
}

void _Tube::SetListBall() {
    _listBall.clear();
    // An index outside the controller's list is skipped, and without a controller the tube stays
    // empty.
    if (_GameController* controller = _GameController::instance.get())
        for (int index : listIndexBall)
            if (index >= 0 && index < static_cast<int>(controller->_listBallInLevel.size()))
                _listBall.push_back(controller->_listBallInLevel[index]);
    SetPosBall();
}

// Only as many balls as there are rest heights are placed; the rest stay where they are.
void _Tube::SetPosBall() {
    if (!_headTube || _listBall.empty()) return;
    // Rest heights are measured from the marker's parent if it has one, otherwise from the marker
    // itself.
    const platform::GameObject* base = _headTube->transform().parent() ? &_headTube->transform().parent()->gameObject() : nullptr;
    const platform::Vec3 p = base ? base->transform().position() : _headTube->transform().position();
    const std::size_t placed = std::min(_listBall.size(), _listValueYBallInTube.size());
    if (_listBall.size() > placed)
        platform::Log::Error(platform::Cat("tube ", gameObject().name(), " holds ", _listBall.size(), " balls; only ",
                                           placed, " have a rest height"));
    for (std::size_t i = 0; i < placed; ++i) {
        _Ball& ball = *_listBall[i];
        ball.transform().set_position({p.x, _listValueYBallInTube[i] + p.y, 1});
        ball.DropBall();
    }
}

void _Tube::AddBall(_Ball& ball) { _listBall.push_back(&ball); }

_Ball* _Tube::TopBall() const { return _listBall.empty() ? nullptr : _listBall.back().get(); }

void _Tube::LiftTopBall() {
    _GameController& controller = *_GameController::instance;
    _Ball* top = TopBall();
    if (!top) return;
    controller._ballCurrentChoosing = top;
    controller._idTubeCurrentChossing = _idTube;
    top->DoMoveBallUp(_posHeadTube.y);
    _listBall.pop_back();
    controller._tubeCurrent = this;
}

void _Tube::OnTap() {
    _GameController* controller = _GameController::instance.get();
    if (!controller || controller->isMovingBall || GetStateTube() == _StateTube::Complete) return;
    _Ball* lifted = controller->_ballCurrentChoosing.get();
    if (controller->_idTubeCurrentChossing < 0 || !lifted) {
        LiftTopBall();
    } else if (controller->_idTubeCurrentChossing == _idTube) {
        lifted->DropBall();
        controller->ClearSelection();
        AddBall(*lifted);
    } else if (!_listBall.empty()) {
        const bool room = GetNumBallInTube() < controller->_maxBallInTube;
        if (room && TopBall()->IdBall() == lifted->IdBall()) {
            lifted->DoMoveBallToHeadTube(_posHeadTube);
            AddBall(*lifted);
            controller->ClearSelection();
            if (GetStateTube() == _StateTube::Complete) controller->CheckWin();
            return;
        }
        // With no room or another colour on top, the lifted ball returns to its source tube and
        // this tube's top is lifted instead. The lift follows ClearSelection so that the selection
        // it writes is the one that stays.
        if (_Tube* from = controller->_tubeCurrent.get()) from->AddBall(*lifted);
        lifted->DropBall();
        controller->ClearSelection();
        LiftTopBall();
    } else {
        // An empty tube takes a ball of any colour.
        lifted->DoMoveBallToHeadTube(_posHeadTube);
        controller->ClearSelection();
        AddBall(*lifted);
    }
    if (GetStateTube() == _StateTube::Complete) controller->CheckWin();
}
