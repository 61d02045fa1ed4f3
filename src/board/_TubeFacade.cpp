/*
 * Keeps one tube's balls as a list from bottom to top and applies the tap rules to it. A lifted
 * ball leaves the list and is held by the shared _PlayerState until it drops into this tube,
 * another one or back home, so that selection links all tubes. Slot positions are cached per
 * capacity and indexed like the list. Each drop must therefore read its target slot before the
 * ball is appended, since the list size picks the slot. A tap that completes the tube starts the
 * delayed effect and runs the level check.
 */
#include "board/_TubeFacade.h"

#include <algorithm>

#include "board/_BallFacade.h"
#include "board/_EffectTube.h"
#include "board/_PlayerState.h"
#include "board/_TubeSettingsParam.h"
#include "board/_UndoInGamePlay.h"
#include "data/_SettingsGamePlay.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/tasks/SequenceScheduler.h"
#include "platform/tasks/WaitForSeconds.h"
#include "presentation/_SoundInGame.h"
#include "presentation/_VibratorInGame.h"

namespace {
constexpr float kDelayTubeFull = 0.2f;
}

// Tubes made without injection (the authoring tools' plain copies) use the built-in spacing.
const _TubeSettingsParam& _TubeFacade::TubeParam() const {
    static const _TubeSettingsParam builtIn;
    return _settingsGamePlay ? _settingsGamePlay->settingsParamTube() : builtIn;
}

void _TubeFacade::Inject(platform::Container& container) {
    _playerState = &container.Resolve<_PlayerState>();
    _settingsGamePlay = &container.Resolve<_SettingsGamePlay>();
    _undoInGamePlay = &container.Resolve<_UndoInGamePlay>();
    _soundInGame = &container.Resolve<_SoundInGame>();
    _vibratorInGame = &container.Resolve<_VibratorInGame>();
    _effectTube = &container.Resolve<_EffectTube>();
}

void _TubeFacade::Awake() {
    if (gameObject().childCount() > 0) _spriteTube = gameObject().GetChild(0)->GetComponent<platform::SpriteRenderer>();
    // The slots are measured from the bottom marker, so it is looked up before they are computed.
    _bottom = FindBottom();
    SetListPosBall();
}

// Balls that taps have already set moving (a tap can come in the frame before this start) are
// on their way to their slots and keep going.
void _TubeFacade::Start() { SetPosBallWithRadiusBall(true); }

platform::Vec3 _TubeFacade::posHeadTube() const {
    return _headTube ? _headTube->transform().position() : transform().position();
}

void _TubeFacade::set_maxNumBallInTube(int value) {
    _maxNumBallInTube = value;
    // Slots depend on the capacity and are rebuilt with it; balls already in the tube are not
    // moved by this.
    SetListPosBall();
}

// The marker is found by child order alone: the second child of the tube's first child. Reordering
// those children changes where balls rest.
platform::GameObject* _TubeFacade::FindBottom() const {
    if (gameObject().childCount() == 0) return nullptr;
    const platform::GameObject* body = gameObject().GetChild(0);
    return body->childCount() > 1 ? body->GetChild(1) : nullptr;
}

// ---- slots and placing -------------------------------------------------------------------

void _TubeFacade::SetListPosBall() {
    if (!_bottom) _bottom = FindBottom();
    _listPosBall.clear();
    // Without a capacity or a bottom marker the slot list stays empty, and GetPosBallLast falls
    // back to computing a position.
    if (_maxNumBallInTube <= 0 || !_bottom) return;
    const _TubeSettingsParam& param = TubeParam();
    const platform::Vec3 bottom = _bottom->transform().position();
    const platform::Vec3 up = _bottom->transform().up();
    for (int i = 0; i < _maxNumBallInTube; ++i)
        _listPosBall.push_back(SlotPosition(bottom, up, param, static_cast<float>(i)).xy());
}

platform::Vec3 _TubeFacade::SlotPosition(const platform::Vec3& bottom, const platform::Vec3& up,
                                         const _TubeSettingsParam& param, float index) {
    return bottom + up * ((param.distanceBetweenTwoBall + index) * param.deltaRadiusBall);
}

// The slot the next ball will land in. With two balls in a tube of four this is index 2, the third
// slot; called after the append it would give the one above.
platform::Vec2 _TubeFacade::GetPosBallLast() const {
    const size_t count = _listBallCurrentTube.size();
    if (count < _listPosBall.size()) return _listPosBall[count];
    // No slot left: continue the slot spacing upward from the top slot (or from the bottom).
    const _TubeSettingsParam& param = TubeParam();
    const platform::Vec3 up = _bottom ? _bottom->transform().up() : transform().up();
    if (!_listPosBall.empty()) {
        // With four slots and four balls, 4 - 3 gives one step above the top slot; a fifth ball in
        // the list gives two.
        const float above = static_cast<float>(count - (_listPosBall.size() - 1)) * param.deltaRadiusBall;
        return (platform::Vec3(_listPosBall.back()) + up * above).xy();
    }
    const platform::Vec3 base = _bottom ? _bottom->transform().position() : transform().position();
    return SlotPosition(base, up, param, static_cast<float>(count)).xy();
}

// Places each ball by its index straight from the bottom marker, so it also works for more balls
// than there are slots.
void _TubeFacade::SetPosBallWithRadiusBall(bool keepMovingBalls) {
    if (_listBallCurrentTube.empty()) return;
    if (!_bottom) _bottom = FindBottom();
    const _TubeSettingsParam& param = TubeParam();
    const platform::Vec3 bottom = _bottom ? _bottom->transform().position() : transform().position();
    const platform::Vec3 up = _bottom ? _bottom->transform().up() : transform().up();
    for (size_t i = 0; i < _listBallCurrentTube.size(); ++i)
        if (_BallFacade* ball = _listBallCurrentTube[i].get(); ball && !(keepMovingBalls && ball->IsMoving()))
            ball->SetPosBallInSlot(SlotPosition(bottom, up, param, static_cast<float>(i)));
}

void _TubeFacade::SetPosBallInTube() {
    SetListPosBall();
    for (size_t i = 0; i < _listBallCurrentTube.size(); ++i) {
        _BallFacade* ball = _listBallCurrentTube[i].get();
        if (!ball) continue;
        // A ball beyond the last slot stays at its current x and y; only its depth is set to 0.
        const platform::Vec2 slot = i < _listPosBall.size() ? _listPosBall[i] : ball->myTrf().position().xy();
        ball->SetPosBallInSlot({slot.x, slot.y, 0});
    }
}

void _TubeFacade::SetListBallCurrent() {
    _listBallCurrentTube.clear();
    // The order in which the children are returned becomes the order from bottom to top.
    if (parentListBall)
        for (_BallFacade* ball : parentListBall->GetComponentsInChildren<_BallFacade>()) _listBallCurrentTube.emplace_back(ball);
    SetListPosBall();
    SetPosBallWithRadiusBall();
}

// The given order is taken as bottom to top. An empty list leaves the tube empty.
void _TubeFacade::SetPosBallInListBallWhenResetLevel(const std::vector<_BallFacade*>& listBall) {
    _listBallCurrentTube.clear();
    if (listBall.empty()) return;
    for (_BallFacade* ball : listBall) _listBallCurrentTube.emplace_back(ball);
    SetPosBallWithRadiusBall();
}

void _TubeFacade::SetPosBallInTubeWhenAddTube() { SetPosBallInTube(); }

void _TubeFacade::AddBallToListBallCurrent(_BallFacade& ball) { _listBallCurrentTube.emplace_back(&ball); }

void _TubeFacade::DisableTubeAndBall() {
    for (const auto& ball : _listBallCurrentTube)
        if (ball) ball->gameObject().SetActive(false);
    // A ball lifted from this tube is in no list; it goes with its tube.
    if (_playerState->tubeCurrentChoosing() == this && _playerState->ballCurrentChoosing())
        _playerState->ballCurrentChoosing()->gameObject().SetActive(false);
    gameObject().SetActive(false);
}

// ---- state and tap rules -----------------------------------------------------------------

_StateChooseTube _TubeFacade::GetStateTube() const {
    const size_t count = _listBallCurrentTube.size();
    if (count == 0) return _StateChooseTube::CantChoose;
    // The clamp to 0 matters: a negative capacity cast to size_t would become huge and no tube
    // would ever count as full.
    if (count < static_cast<size_t>(std::max(_playerState->numMaxBallInTube(), 0))) return _StateChooseTube::Choose;
    const _BallFacade* bottom = _listBallCurrentTube.front().get();
    for (const auto& ball : _listBallCurrentTube)
        if (!ball || !bottom || ball->IdBall() != bottom->IdBall()) return _StateChooseTube::Choose;
    return _StateChooseTube::Complete;
}

void _TubeFacade::DoActionTubeWhenUserOnClick() {
    // Ignored taps return at once: a lifted ball stays lifted.
    if (_playerState->isClickUiInGame() || GetStateTube() == _StateChooseTube::Complete) return;
    // A lifted ball that has gone with its level leaves nothing in hand.
    if (_playerState->idTubeCurrentChoosing() >= 0 && !_playerState->ballCurrentChoosing())
        _playerState->ResetStatePlayer();

    // The order of these branches matters. The own tube is tested before CanTakeBall, because a
    // tube whose only ball is lifted is empty and would accept it as a move, leaving an undo step
    // from the tube to itself.
    if (_playerState->idTubeCurrentChoosing() < 0) {
        if (!_listBallCurrentTube.empty()) SetStatePlayerWhenStartChooseTube();
    } else if (_playerState->idTubeCurrentChoosing() == _idTube) {
        SetStatePlayerWhenChooseAgainTube();
    } else if (_BallFacade* ball = _playerState->ballCurrentChoosing(); ball && CanTakeBall(*ball)) {
        MoveBallChosenHere();
    } else {
        // The old ball must go home first: it is found through the selection, which the next call
        // overwrites with this tube's top ball.
        _playerState->SetStatePlayerWhenChooseWrong();
        SetStatePlayerWhenStartChooseTube();
    }

    // Judged on the list, which already holds a ball that is still flying in.
    if (GetStateTube() == _StateChooseTube::Complete) {
        platform::RunSequence(WaitPlaySoundTubeFull());
        // Runs without waiting for the delayed effect and sound.
        if (_playerState->actionCheckCompleteLevel()) _playerState->actionCheckCompleteLevel()();
    }
}

// With a capacity of 4 and three balls topped by id 7, a ball of id 7 is taken and one of id 5
// refused; with four balls both are refused. An empty tube takes any ball.
bool _TubeFacade::CanTakeBall(const _BallFacade& ball) const {
    if (_listBallCurrentTube.empty()) return true;
    const _BallFacade* top = _listBallCurrentTube.back().get();
    return static_cast<int>(_listBallCurrentTube.size()) < _playerState->numMaxBallInTube() && top &&
           top->IdBall() == ball.IdBall();
}

// The caller must have checked that a ball is lifted, as it is dereferenced unchecked.
void _TubeFacade::MoveBallChosenHere() {
    _BallFacade& ball = *_playerState->ballCurrentChoosing();
    // Recorded before the reset below, which sets the source tube's id to -1.
    _undoInGamePlay->SetDataStackUndoWhenDropBall(ball.indexBallInLevel(), _playerState->idTubeCurrentChoosing(),
                                                  _idTube);
    ball.DoMoveBallToHeadTube(posHeadTube().xy(), GetPosBallLast());
    AddBallToListBallCurrent(ball);
    _playerState->ResetStatePlayer();
}

void _TubeFacade::SetStatePlayerWhenStartChooseTube() {
    _BallFacade* top = _listBallCurrentTube.empty() ? nullptr : _listBallCurrentTube.back().get();
    if (!top) return;
    _playerState->SetValueWhenChooseTube(*this, *top, _idTube);
    top->DoMoveBallUp(posHeadTube().xy());
    // Taken off the list while lifted, so the ball's own slot is the next free one and dropping it
    // back returns it there.
    _listBallCurrentTube.pop_back();
}

void _TubeFacade::SetStatePlayerWhenChooseAgainTube() {
    _BallFacade* ball = _playerState->ballCurrentChoosing();
    if (ball) {
        ball->DoDropBall(GetPosBallLast());
        AddBallToListBallCurrent(*ball);
    }
    _playerState->ResetStatePlayer();
}

platform::Sequence _TubeFacade::WaitPlaySoundTubeFull() {
    co_await platform::WaitForSeconds(kDelayTubeFull);
    const float below = TubeParam().deltaEffectTubeComplete;
    const platform::Vec3 up = _headTube ? _headTube->transform().up() : transform().up();
    // The effect sits below the head, measured along the tube's own up direction.
    _effectTube->PlayEffectTubeFull((posHeadTube() - up * below).xy());
    _soundInGame->PlaySound(_TypeSound::TubeFull);
    _vibratorInGame->VibratePeek();
}
