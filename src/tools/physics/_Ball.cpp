/*
 * Moves a ball by tweens while its body is kinematic, then makes the body dynamic so that physics
 * drops it. _isKinematic holds the wanted state and ChangeStateRigBall applies it to the body, so
 * the flag is set first. Contacts reported by the body freeze what the ball lands on.
 */
#include "tools/physics/_Ball.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/tasks/SequenceScheduler.h"
#include "platform/tasks/WaitForSeconds.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenManager.h"
#include "tools/physics/_GameController.h"

namespace {
constexpr float kBallZ = 1;
platform::TweenManager& Tweens() { return platform::Engine::Current().tweens(); }
}  // namespace

void _Ball::Awake() {
    platform::Vec3 p = transform().position();
    transform().set_position({p.x, p.y, kBallZ});
    _isKinematic = true;
}

void _Ball::set_rig2D(platform::Rigidbody2D* body) {
    _rig2D = body;
    // The callback captures this ball, which therefore has to live as long as the body reports
    // contacts.
    if (body) body->onContactBegin = [this](platform::Rigidbody2D& other) { OnContact(other); };
}

void _Ball::ChangeStateRigBall() {
    if (!_rig2D) return;
    _rig2D->set_bodyType(_isKinematic ? platform::Rigidbody2D::BodyType::Kinematic
                                      : platform::Rigidbody2D::BodyType::Dynamic);
}

void _Ball::DoMoveBallUp(float y) {
    _isKinematic = true;
    if (_GameController* controller = _GameController::instance.get()) {
        const platform::Vec3 p = transform().position();
        // Recorded before the tween starts, while the ball is still at its old place.
        controller->_posStartBallCurrent = {p.x, p.y};
    }
    ChangeStateRigBall();
    if (_rig2D) _rig2D->set_velocity({});
    Tweens().MoveY(transform(), y, durationMoveUpBall).OnComplete([this] {
        if (_rig2D) _rig2D->set_velocity({});
    });
}

void _Ball::DoMoveBallToHeadTube(platform::Vec2 posHeadTube) {
    _sequenceDrop = platform::RunSequence(WaitDropBall(posHeadTube));
}

// The head position is taken by value because the coroutine outlives the call that started it.
platform::Sequence _Ball::WaitDropBall(platform::Vec2 posHeadTube) {
    if (_GameController* controller = _GameController::instance.get()) controller->isMovingBall = true;
    if (_rig2D) {
        _rig2D->set_isTrigger(true);
        _rig2D->set_velocity({});
    }
    Tweens().Move(transform(), {posHeadTube.x, posHeadTube.y, kBallZ}, durationMoveBallToTube).OnComplete([this] {
        if (!_rig2D) return;
        _rig2D->set_isTrigger(false);
        _rig2D->set_velocity({});
    });
    // The wait starts together with the tween, not after it. With the defaults, travel takes 0.3 s
    // and the wait 0.4 s, so the ball hangs for about 0.1 s before it falls.
    co_await platform::WaitForSeconds(timeDelayDropBall);
    _isKinematic = false;
    ChangeStateRigBall();
    if (_GameController* controller = _GameController::instance.get()) controller->isMovingBall = false;
}

void _Ball::DropBall() {
    _isKinematic = false;
    ChangeStateRigBall();
}

// What this ball landed on stays still: its body stops and turns kinematic. Both balls of a
// contact hear of it; only the lower one is landed on, so the lander stays dynamic and comes
// to rest touching it.
void _Ball::OnContact(platform::Rigidbody2D& other) {
    const std::string& tag = other.gameObject().tag();
    if (tag != _TAG_BALL && tag != _TAG_BOTTOM_TUBE) return;
    // At equal heights neither ball counts as landed on, so neither is frozen.
    if (other.transform().position().y >= transform().position().y) return;
    other.set_velocity({});
    other.set_bodyType(platform::Rigidbody2D::BodyType::Kinematic);
    // Keeps the flag in step with the body, or a later ChangeStateRigBall would make it dynamic
    // again. A tube bottom without a _Ball has no flag to set.
    if (_Ball* ball = other.GetComponent<_Ball>()) ball->_isKinematic = true;
}
