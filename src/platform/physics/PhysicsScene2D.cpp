/*
 * Moves bodies and scene objects together: in each step, bodies that are not dynamic go to their
 * objects, the world advances and hands out new contacts, and dynamic bodies then move their
 * objects. The list holds plain pointers that bodies add and remove themselves. The world knows
 * bodies by id only, so BodyOf turns the ids of a contact back into components.
 */
#include "platform/physics/PhysicsScene2D.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/physics/Rigidbody2D.h"

namespace platform {

PhysicsScene2D* PhysicsScene2D::Find(Scene& scene) { return scene.FindObjectOfType<PhysicsScene2D>(); }

void PhysicsScene2D::Update() { StepPhysics(Engine::Current().time().deltaTime()); }

void PhysicsScene2D::StepPhysics(float seconds) {
    if (!contactHandlerSet_) {
        world_.set_onContactBegin([this](PhysicsWorld::BodyId a, PhysicsWorld::BodyId b) {
            Rigidbody2D* bodyA = BodyOf(a);
            Rigidbody2D* bodyB = BodyOf(b);
            if (!bodyA || !bodyB) return;
            if (bodyA->onContactBegin) bodyA->onContactBegin(*bodyB);
            if (bodyB->onContactBegin) bodyB->onContactBegin(*bodyA);
        });
        contactHandlerSet_ = true;
    }
    // Static bodies follow their objects here too, not only kinematic ones.
    for (Rigidbody2D* body : bodies_)
        if (body->bodyType() != Rigidbody2D::BodyType::Dynamic) body->SyncFromTransform();
    world_.Step(seconds);
    for (Rigidbody2D* body : bodies_) {
        if (body->bodyType() != Rigidbody2D::BodyType::Dynamic) continue;
        const Vec2 p = world_.position(body->id_);
        Vec3 position = body->transform().position();
        // The simulation has no depth, so the object keeps its own z.
        body->transform().set_position({p.x, p.y, position.z});
    }
}

void PhysicsScene2D::OnDestroy() {
    // A body destroyed after this finds a null pointer and leaves the world alone.
    for (Rigidbody2D* body : bodies_) body->physics_ = nullptr;
    bodies_.clear();
}

void PhysicsScene2D::Unregister(Rigidbody2D& body) {
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &body), bodies_.end());
}

Rigidbody2D* PhysicsScene2D::BodyOf(PhysicsWorld::BodyId id) const {
    for (Rigidbody2D* body : bodies_)
        if (body->id_ == id) return body;
    return nullptr;
}

}  // namespace platform
