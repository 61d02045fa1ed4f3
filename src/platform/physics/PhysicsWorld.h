#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

// A 2D physics world of rigid bodies with circle and box shapes. Bodies are named by id.
// Contacts that begin during a step are queued and handed out only after the step has ended,
// so a handler may change bodies (their type, velocity, position) safely.
class PhysicsWorld {
public:
    using BodyId = int;
    enum class BodyType { Static, Kinematic, Dynamic };
    struct Material {
        float density = 1;
        float friction = 0.2f;
        float bounciness = 0;
    };

    explicit PhysicsWorld(Vec2 gravity = {0, -9.81f});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    BodyId CreateBody(BodyType type, Vec2 position);
    void DestroyBody(BodyId body);
    void AddCircle(BodyId body, float radius, const Material& material);
    void AddBox(BodyId body, Vec2 halfSize, Vec2 centre, const Material& material);

    BodyType type(BodyId body) const;
    void set_type(BodyId body, BodyType type);
    Vec2 position(BodyId body) const;
    void set_position(BodyId body, Vec2 position);
    Vec2 velocity(BodyId body) const;
    void set_velocity(BodyId body, Vec2 velocity);
    // A sensor shape reports contacts but does not collide.
    void set_sensor(BodyId body, bool sensor);
    bool sensor(BodyId body) const;

    // Advances the world by `seconds` (in steps of at most 1/60 s, up to half a second), then hands out
    // the contacts that began, in order.
    void Step(float seconds);
    void set_onContactBegin(std::function<void(BodyId, BodyId)> handler) { onContactBegin_ = std::move(handler); }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::function<void(BodyId, BodyId)> onContactBegin_;
};

}  // namespace platform
