#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

class Rigidbody2D;

// The physics of a scene, stepped on the engine's clock: once a frame, by the frame's game time,
// kinematic bodies first take their objects' positions (so tweens move them), the world steps,
// dynamic bodies' objects take the bodies' positions, and then the contacts that began are
// handed to both bodies' handlers.
class PhysicsScene2D : public Component {
public:
    PhysicsWorld& world() { return world_; }
    static PhysicsScene2D* Find(Scene& scene);

    void Update() override;
    // Bodies that outlive the world (scene teardown order) then let go of it.
    void OnDestroy() override;
    // One step of `seconds`, as Update does with the frame time.
    void StepPhysics(float seconds);

private:
    friend class Rigidbody2D;
    void Register(Rigidbody2D& body) { bodies_.push_back(&body); }
    void Unregister(Rigidbody2D& body);
    Rigidbody2D* BodyOf(PhysicsWorld::BodyId id) const;

    PhysicsWorld world_;
    std::vector<Rigidbody2D*> bodies_;
    bool contactHandlerSet_ = false;
};

}  // namespace platform
