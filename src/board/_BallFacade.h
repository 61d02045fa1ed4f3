#pragma once
#include "board/_IdOfBall.h"
#include "platform/core/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/2d/SpriteRenderer.h"
#include "platform/tasks/Sequence.h"
#include "platform/tasks/SequenceHandle.h"
#include "platform/tween/TweenHandle.h"

namespace platform {
class Container;
}
class _SettingsGamePlay;
class _SoundInGame;

// The component on every ball: its colour, its index in the level, and its motions, each a
// tween of its world position. A ball has one motion at a time: every motion, and every snap
// onto a slot, first ends the one still running (its tweens, the drop chained after a travel
// and a pending undo sequence), so quick taps can never leave a ball drawn in the wrong tube.
// A drop that is cut short plays no drop sound.
class _BallFacade : public platform::Component {
public:
    void Inject(platform::Container& container) override;

    _IdOfBall IdBall() const { return _idBall; }
    void set_IdBall(_IdOfBall value) { _idBall = value; }
    int indexBallInLevel() const { return _indexBallInLevel; }
    void set_indexBallInLevel(int value) { _indexBallInLevel = value; }
    platform::Transform& myTrf() const { return transform(); }
    // The sprite renderer on the ball's own object, looked up on first use.
    platform::SpriteRenderer* spriteBall();

    // Lift out of its tube up to the mouth: y to the mouth's height (OutBack), x to the
    // mouth's column.
    void DoMoveBallUp(platform::Vec2 posHeadTube);
    // Drop onto the slot: y to pos.y (OutBounce), x to the slot's column; the drop sound when
    // it lands.
    void DoDropBall(platform::Vec2 pos);
    // Travel to the mouth of another tube (OutQuad, z 0), then drop onto the slot posBallLast.
    void DoMoveBallToHeadTube(platform::Vec2 posHeadTube, platform::Vec2 posBallLast);
    // Undo: lift at the tube that holds the ball now, pause for the lift's length, then
    // travel to the mouth of the tube it came from and drop onto its next free slot.
    void DoMoveBallWhenUndo(float yHeadTubeCurrent, platform::Vec2 posHeadTubeFinish, platform::Vec2 posBallLast);
    // Puts the ball at once at (pos, 1); the authoring tools' design-time layout.
    void SetPosBallByTransform(platform::Vec2 pos);
    // Puts the ball at once on a slot, ending any motion.
    void SetPosBallInSlot(platform::Vec3 pos);

    // Ends the running motion where the ball stands.
    void StopMotion();
    // A tween or the undo sequence is still moving the ball.
    bool IsMoving() const;

private:
    void StartLiftY(float y);
    void StartColumn(float x, float duration);
    void StartDrop(platform::Vec2 pos);
    void StartTravel(platform::Vec2 posHeadTube, platform::Vec2 posBallLast);
    void PlaySoundDropBall();
    platform::Sequence WaitMoveBallWhenUndo(float yHeadTubeCurrent, platform::Vec2 posHeadTubeFinish,
                                            platform::Vec2 posBallLast);

    _IdOfBall _idBall = _IdOfBall::Ball1;
    platform::Handle<platform::SpriteRenderer> _spriteBall;
    _SettingsGamePlay* _settingsGamePlay = nullptr;
    _SoundInGame* _soundInGame = nullptr;
    int _indexBallInLevel = 0;

    // The running motion: its y (or whole-position) tween, its column tween, its undo sequence.
    platform::TweenHandle _tweenMotion;
    platform::TweenHandle _tweenColumn;
    platform::SequenceHandle _sequenceUndo;
};
