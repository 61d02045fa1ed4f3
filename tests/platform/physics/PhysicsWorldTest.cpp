#include <gtest/gtest.h>

#include <vector>

#include "platform/physics/PhysicsWorld.h"

using platform::PhysicsWorld;

namespace {
// A ball 1 unit above a thin floor that does not move (kinematic, as a tube bottom is).
struct Drop {
    PhysicsWorld world;
    PhysicsWorld::BodyId floor = world.CreateBody(PhysicsWorld::BodyType::Kinematic, {0, 0});
    PhysicsWorld::BodyId ball = world.CreateBody(PhysicsWorld::BodyType::Dynamic, {0, 1});
    Drop() {
        world.AddBox(floor, {1, 0.05f}, {0, 0}, {});
        world.AddCircle(ball, 0.25f, {});
    }
};
}  // namespace

// The handler runs after the step, so it may freeze the body it is told of; a long frame is
// stepped in pieces, so the ball lands on the thin floor instead of passing through it.
TEST(PhysicsWorldTest, ContactsArriveAfterTheStepAndLongFramesDoNotTunnel) {
    Drop drop;
    std::vector<std::pair<PhysicsWorld::BodyId, PhysicsWorld::BodyId>> contacts;
    drop.world.set_onContactBegin([&](PhysicsWorld::BodyId a, PhysicsWorld::BodyId b) {
        contacts.emplace_back(a, b);
        const PhysicsWorld::BodyId moving = a == drop.ball ? a : b;
        drop.world.set_velocity(moving, {});
        drop.world.set_type(moving, PhysicsWorld::BodyType::Kinematic);
    });
    drop.world.Step(0.1f);
    EXPECT_TRUE(contacts.empty());
    drop.world.Step(0.5f);
    ASSERT_EQ(contacts.size(), 1u);
    EXPECT_EQ(drop.world.type(drop.ball), PhysicsWorld::BodyType::Kinematic);
    const float restingY = drop.world.position(drop.ball).y;
    EXPECT_GT(restingY, 0.2f);
    EXPECT_LT(restingY, 0.45f);
    drop.world.Step(1.0f);
    EXPECT_FLOAT_EQ(drop.world.position(drop.ball).y, restingY);
}
