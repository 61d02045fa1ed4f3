#pragma once
#include "platform/core/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/2d/SpriteRenderer.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/tasks/Sequence.h"
#include "platform/tasks/SequenceHandle.h"
#include "tools/physics/_IdBall.h"

// A ball of the physics board: a physics body that is kinematic while the board moves it (lift,
// travel) and dynamic when it falls into a tube. Landing on a ball or a tube bottom freezes
// what it landed on.
class _Ball : public platform::Component {
public:
    static constexpr const char* _TAG_BALL = "ball";
    static constexpr const char* _TAG_BOTTOM_TUBE = "bottomTube";

    // Lift, travel and the wait before a travelled ball falls, in seconds; set by _ParamInGame.
    static inline float durationMoveUpBall = 0.2f;
    static inline float durationMoveBallToTube = 0.3f;
    static inline float timeDelayDropBall = 0.4f;
    // The balls' physics material; _ParamInGame sets its friction and bounciness.
    static inline platform::PhysicsWorld::Material _materialBall{};

    _IdBall IdBall() const { return _idBall; }
    void set_IdBall(_IdBall value) { _idBall = value; }
    void set_rig2D(platform::Rigidbody2D* body);
    platform::Rigidbody2D* rig2D() const { return _rig2D.get(); }
    bool isKinematic() const { return _isKinematic; }

    void Awake() override;
    void DoMoveBallUp(float y);
    void DoMoveBallToHeadTube(platform::Vec2 posHeadTube);
    void DropBall();
    void ChangeStateRigBall();

private:
    platform::Sequence WaitDropBall(platform::Vec2 posHeadTube);
    void OnContact(platform::Rigidbody2D& other);

    _IdBall _idBall = _IdBall::Ball1;
    bool _isKinematic = true;
    platform::Handle<platform::Rigidbody2D> _rig2D;
    platform::SequenceHandle _sequenceDrop;
};
