#pragma once
#include <functional>

#include "platform/engine/Component.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

class PhysicsScene2D;

// A physics body on a scene object, in the scene's PhysicsScene2D (found when the body is
// made). Its shapes are set with AddCircle / AddBox, relative to the object's position.
class Rigidbody2D : public Component {
public:
    using BodyType = PhysicsWorld::BodyType;

    // Makes the body at the object's position; call once, after adding the component.
    void Create(BodyType type);
    void AddCircle(float radius, const PhysicsWorld::Material& material);
    void AddBox(Vec2 halfSize, Vec2 centre, const PhysicsWorld::Material& material);

    bool isKinematic() const;
    BodyType bodyType() const;
    // Also puts the body where its object stands.
    void set_bodyType(BodyType type);
    Vec2 velocity() const;
    void set_velocity(Vec2 velocity);
    bool isTrigger() const;
    void set_isTrigger(bool trigger);
    // Puts the body where its object stands now.
    void SyncFromTransform();

    // Called after the step in which this body began to touch `other`.
    std::function<void(Rigidbody2D& other)> onContactBegin;

    void OnDestroy() override;

private:
    friend class PhysicsScene2D;
    PhysicsWorld& World() const;

    PhysicsScene2D* physics_ = nullptr;
    PhysicsWorld::BodyId id_ = 0;
};

}  // namespace platform
