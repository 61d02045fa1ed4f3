/*
 * Wraps a Box2D world behind integer ids, so that callers need no Box2D types. Each id is stored
 * twice: in a map that leads to the Box2D body, and in that body's user data, which leads back
 * from a contact to the id. Step advances the world in short pieces while the listener collects
 * pairs of ids, and calls the handler once Box2D has finished.
 */
#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cassert>
#include <map>

namespace platform {

namespace {
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// A long frame is stepped in pieces of at most this, so that a stall cannot let a falling body
// pass through a thin wall; past half a second (kMaxSubSteps pieces) the rest is dropped.
constexpr float kMaxSubStep = 1.0f / 60.0f;
// 30 pieces of 1/60 s make the half second.
constexpr int kMaxSubSteps = 30;

b2BodyType ToBox2D(PhysicsWorld::BodyType type) {
    switch (type) {
        case PhysicsWorld::BodyType::Static: return b2_staticBody;
        case PhysicsWorld::BodyType::Kinematic: return b2_kinematicBody;
        case PhysicsWorld::BodyType::Dynamic: return b2_dynamicBody;
    }
    return b2_staticBody;
}
}  // namespace

// Box2D keeps a pointer to this object as its listener, so it must stay at one address; the owning
// unique_ptr sees to that.
struct PhysicsWorld::Impl : b2ContactListener {
    explicit Impl(Vec2 gravity) : world(b2Vec2(gravity.x, gravity.y)) { world.SetContactListener(this); }

    // Box2D calls this inside the step; the pair waits in the queue until the step is over.
    void BeginContact(b2Contact* contact) override {
        // The user data holds the id itself, not an address; CreateBody puts it there.
        const auto a = static_cast<BodyId>(contact->GetFixtureA()->GetBody()->GetUserData().pointer);
        const auto b = static_cast<BodyId>(contact->GetFixtureB()->GetBody()->GetUserData().pointer);
        began.emplace_back(a, b);
    }

    // For callers that must pass the id of a living body. DestroyBody searches the map itself,
    // because there an unknown id is allowed.
    b2Body* Find(BodyId id) const {
        const auto found = bodies.find(id);
        assert(found != bodies.end() && "physics body id is not in this world");
        return found->second;
    }

    void AddShape(BodyId id, const b2Shape& shape, const Material& material) {
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.density = material.density;
        fixture.friction = material.friction;
        fixture.restitution = material.bounciness;
        // Box2D copies the shape into the fixture, so the callers' local shapes may go out of
        // scope afterwards.
        Find(id)->CreateFixture(&fixture);
    }

    b2World world;
    std::map<BodyId, b2Body*> bodies;
    std::vector<std::pair<BodyId, BodyId>> began;
    // Ids only count up from 1. A destroyed body's id is not given to a later one, and 0 names no
    // body.
    BodyId nextId = 1;
};

PhysicsWorld::PhysicsWorld(Vec2 gravity) : impl_(std::make_unique<Impl>(gravity)) {}
// Defined here because destroying the unique_ptr needs the complete Impl, which the header only
// declares.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld::BodyId PhysicsWorld::CreateBody(BodyType type, Vec2 position) {
    b2BodyDef def;
    def.type = ToBox2D(type);
    def.position.Set(position.x, position.y);
    const BodyId id = impl_->nextId++;
    def.userData.pointer = static_cast<uintptr_t>(id);
    impl_->bodies[id] = impl_->world.CreateBody(&def);
    return id;
}

void PhysicsWorld::DestroyBody(BodyId body) {
    const auto found = impl_->bodies.find(body);
    if (found == impl_->bodies.end()) return;
    impl_->world.DestroyBody(found->second);
    impl_->bodies.erase(found);
}

void PhysicsWorld::AddCircle(BodyId body, float radius, const Material& material) {
    b2CircleShape circle;
    circle.m_radius = radius;
    impl_->AddShape(body, circle, material);
}

void PhysicsWorld::AddBox(BodyId body, Vec2 halfSize, Vec2 centre, const Material& material) {
    b2PolygonShape box;
    // Box2D takes half extents: a halfSize of (1, 0.5) gives a box 2 wide and 1 high, its centre
    // measured from the body's origin.
    box.SetAsBox(halfSize.x, halfSize.y, b2Vec2(centre.x, centre.y), 0);
    impl_->AddShape(body, box, material);
}

PhysicsWorld::BodyType PhysicsWorld::type(BodyId body) const {
    switch (impl_->Find(body)->GetType()) {
        case b2_staticBody: return BodyType::Static;
        case b2_kinematicBody: return BodyType::Kinematic;
        case b2_dynamicBody: return BodyType::Dynamic;
    }
    return BodyType::Static;
}

void PhysicsWorld::set_type(BodyId body, BodyType type) { impl_->Find(body)->SetType(ToBox2D(type)); }

Vec2 PhysicsWorld::position(BodyId body) const {
    const b2Vec2 p = impl_->Find(body)->GetPosition();
    return {p.x, p.y};
}

void PhysicsWorld::set_position(BodyId body, Vec2 position) {
    b2Body* b = impl_->Find(body);
    b->SetTransform(b2Vec2(position.x, position.y), b->GetAngle());
    // Moving a body does not wake it in Box2D; left asleep, it would not react at its new place.
    b->SetAwake(true);
}

Vec2 PhysicsWorld::velocity(BodyId body) const {
    const b2Vec2 v = impl_->Find(body)->GetLinearVelocity();
    return {v.x, v.y};
}

void PhysicsWorld::set_velocity(BodyId body, Vec2 velocity) {
    impl_->Find(body)->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

void PhysicsWorld::set_sensor(BodyId body, bool sensor) {
    // Marks the shapes the body has now. One added later starts as a solid shape, so add shapes
    // first.
    for (b2Fixture* f = impl_->Find(body)->GetFixtureList(); f; f = f->GetNext()) f->SetSensor(sensor);
}

bool PhysicsWorld::sensor(BodyId body) const {
    const b2Fixture* f = impl_->Find(body)->GetFixtureList();
    return f && f->IsSensor();
}

void PhysicsWorld::Step(float seconds) {
    // A frame of 0.04 s runs as two pieces of 1/60 s and one of about 0.0067 s. A stall of 1 s
    // runs 30 pieces and drops the other half second. Zero or negative time does not advance the
    // world.
    for (int i = 0; i < kMaxSubSteps && seconds > 0; ++i) {
        const float step = std::min(seconds, kMaxSubStep);
        impl_->world.Step(step, kVelocityIterations, kPositionIterations);
        seconds -= step;
    }
    // The queue is emptied before the first handler runs, so what handlers cause cannot disturb
    // this loop.
    std::vector<std::pair<BodyId, BodyId>> began = std::move(impl_->began);
    impl_->began.clear();
    // A handler earlier in the queue may have destroyed a body of a later pair; such a pair is
    // skipped.
    for (const auto& [a, b] : began)
        if (onContactBegin_ && impl_->bodies.count(a) && impl_->bodies.count(b)) onContactBegin_(a, b);
}

}  // namespace platform
