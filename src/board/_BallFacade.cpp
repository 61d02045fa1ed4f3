/*
 * Moves a ball by tweening its world position. Each public move first calls StopMotion and then
 * starts the first leg; later legs are chained, a travel starting the drop when it completes and
 * an undo waiting in a coroutine between lift and travel. The three handles for motion, column and
 * undo sequence are the shared state: whatever is running must be stored in one of them, or
 * StopMotion and IsMoving lose sight of it.
 */
#include "board/_BallFacade.h"

#include "board/_BallSettingsParam.h"
#include "data/_SettingsGamePlay.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/tasks/WaitForSeconds.h"
#include "presentation/_SoundInGame.h"

namespace {
platform::TweenManager& Tweens() { return platform::Engine::Current().tweens(); }
}  // namespace

// Must run before the first motion: the timings and the drop sound are read through these pointers
// without a null check.
void _BallFacade::Inject(platform::Container& container) {
    _settingsGamePlay = &container.Resolve<_SettingsGamePlay>();
    _soundInGame = &container.Resolve<_SoundInGame>();
}

platform::SpriteRenderer* _BallFacade::spriteBall() {
    // A lookup that finds nothing leaves the handle empty, so the next call looks again.
    if (!_spriteBall) _spriteBall = GetComponent<platform::SpriteRenderer>();
    return _spriteBall.get();
}

void _BallFacade::DoMoveBallUp(platform::Vec2 posHeadTube) {
    StopMotion();
    StartLiftY(posHeadTube.y);
    // The same duration as the lift, so height and column arrive together.
    StartColumn(posHeadTube.x, _settingsGamePlay->settingsParamBall().durationMoveUpBall);
}

void _BallFacade::DoDropBall(platform::Vec2 pos) {
    StopMotion();
    StartDrop(pos);
}

void _BallFacade::DoMoveBallToHeadTube(platform::Vec2 posHeadTube, platform::Vec2 posBallLast) {
    StopMotion();
    StartTravel(posHeadTube, posBallLast);
}

void _BallFacade::DoMoveBallWhenUndo(float yHeadTubeCurrent, platform::Vec2 posHeadTubeFinish,
                                     platform::Vec2 posBallLast) {
    StopMotion();
    _sequenceUndo = platform::RunSequence(WaitMoveBallWhenUndo(yHeadTubeCurrent, posHeadTubeFinish, posBallLast));
}

void _BallFacade::SetPosBallByTransform(platform::Vec2 pos) { SetPosBallInSlot({pos.x, pos.y, 1}); }

void _BallFacade::SetPosBallInSlot(platform::Vec3 pos) {
    StopMotion();
    transform().set_position(pos);
}

// Kill without an argument leaves the ball where it stands and skips the completion step, which is
// what breaks the chain from travel to drop.
void _BallFacade::StopMotion() {
    _tweenMotion.Kill();
    _tweenColumn.Kill();
    platform::StopSequence(_sequenceUndo);
    _sequenceUndo = {};
}

bool _BallFacade::IsMoving() const {
    // The sequence is asked as well because the lift tween can be over while the undo is still
    // waiting to start its travel.
    return _tweenMotion.IsActive() || _tweenColumn.IsActive() ||
           platform::Engine::Current().sequences().IsRunning(_sequenceUndo);
}

void _BallFacade::StartLiftY(float y) {
    _tweenMotion = Tweens()
                       .MoveY(transform(), y, _settingsGamePlay->settingsParamBall().durationMoveUpBall)
                       .SetEase(platform::Ease::OutBack);
}

// Brings the ball back over its tube when a cut-short motion left it off the column; in play
// without interruptions the ball is already there and nothing is tweened.
void _BallFacade::StartColumn(float x, float duration) {
    if (platform::Approximately(transform().position().x, x)) return;
    _tweenColumn = Tweens().MoveX(transform(), x, duration).SetEase(platform::Ease::OutQuad);
}

void _BallFacade::StartDrop(platform::Vec2 pos) {
    const _BallSettingsParam& param = _settingsGamePlay->settingsParamBall();
    // When a travel has just completed, this replaces its handle with the drop's, so StopMotion
    // can still reach the ball.
    _tweenMotion = Tweens()
                       .MoveY(transform(), pos.y, param.durationDropBall)
                       .SetEase(platform::Ease::OutBounce, static_cast<float>(param.numOverShotBall))
                       .OnComplete([this] { PlaySoundDropBall(); });
    StartColumn(pos.x, param.durationDropBall);
}

void _BallFacade::StartTravel(platform::Vec2 posHeadTube, platform::Vec2 posBallLast) {
    // One tween moves the whole position, so the column tween is not needed. posBallLast is
    // captured by value because the drop starts long after this call has returned.
    _tweenMotion = Tweens()
                       .Move(transform(), {posHeadTube.x, posHeadTube.y, 0},
                             _settingsGamePlay->settingsParamBall().durationMoveBallToTube)
                       .SetEase(platform::Ease::OutQuad)
                       .OnComplete([this, posBallLast] { StartDrop(posBallLast); });
}

void _BallFacade::PlaySoundDropBall() { _soundInGame->PlaySound(_TypeSound::DropBall); }

// The parameters are taken by value so that they survive the pause. With the built-in timings the
// ball lifts for 0.2 s, travels for 0.3 s and drops for 0.4 s, about 0.9 s in all.
platform::Sequence _BallFacade::WaitMoveBallWhenUndo(float yHeadTubeCurrent, platform::Vec2 posHeadTubeFinish,
                                                     platform::Vec2 posBallLast) {
    StartLiftY(yHeadTubeCurrent);
    co_await platform::WaitForSeconds(_settingsGamePlay->settingsParamBall().durationMoveUpBall);
    // The lift ends exactly at the mouth before the travel leaves from there.
    _tweenMotion.Kill(true);
    // The waiting part is over, so the handle is cleared before the travel; from here on the
    // motion is tracked by its tween alone.
    _sequenceUndo = {};
    StartTravel(posHeadTubeFinish, posBallLast);
}
