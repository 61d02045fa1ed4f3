/*
 * Ties one body in the physics world to a scene object, passing calls on to the world under the
 * body's id. Create must come first, since it finds the scene's physics and obtains the id that
 * the other calls use. The link ends when either side is destroyed: this component removes its
 * body, or the physics scene clears the pointer.
 */
#include "platform/physics/Rigidbody2D.h"

#include <cassert>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/physics/PhysicsScene2D.h"

namespace platform {

void Rigidbody2D::Create(BodyType type) {
    assert(!physics_ && "a physics body is made once");
    physics_ = PhysicsScene2D::Find(scene());
    assert(physics_ && "a physics body needs a PhysicsScene2D in its scene");
    const Vec3 p = transform().position();
    id_ = physics_->world().CreateBody(type, {p.x, p.y});
    physics_->Register(*this);
}

// Needs a body that was created and not yet destroyed, as does each method that goes through it.
PhysicsWorld& Rigidbody2D::World() const { return physics_->world(); }

void Rigidbody2D::AddCircle(float radius, const PhysicsWorld::Material& material) { World().AddCircle(id_, radius, material); }
void Rigidbody2D::AddBox(Vec2 halfSize, Vec2 centre, const PhysicsWorld::Material& material) {
    World().AddBox(id_, halfSize, centre, material);
}

bool Rigidbody2D::isKinematic() const { return bodyType() == BodyType::Kinematic; }
Rigidbody2D::BodyType Rigidbody2D::bodyType() const { return World().type(id_); }
// The body starts its new kind of motion where its object stands, also when the object was
// just moved by hand.
void Rigidbody2D::set_bodyType(BodyType type) {
    // Moved while the old type still holds: if the body is at (3, 2) and its object was put at (5,
    // 2), the new motion starts from (5, 2).
    SyncFromTransform();
    World().set_type(id_, type);
}
Vec2 Rigidbody2D::velocity() const { return World().velocity(id_); }
void Rigidbody2D::set_velocity(Vec2 velocity) { World().set_velocity(id_, velocity); }
bool Rigidbody2D::isTrigger() const { return World().sensor(id_); }
void Rigidbody2D::set_isTrigger(bool trigger) { World().set_sensor(id_, trigger); }

// Copies x and y only; the body's angle and velocity stay as they were.
void Rigidbody2D::SyncFromTransform() {
    const Vec3 p = transform().position();
    World().set_position(id_, {p.x, p.y});
}

void Rigidbody2D::OnDestroy() {
    // Null when Create was never called or the physics scene went first; there is no body to
    // remove then.
    if (!physics_) return;
    World().DestroyBody(id_);
    physics_->Unregister(*this);
    // Cleared last, because the two calls above still go through it.
    physics_ = nullptr;
}

}  // namespace platform
