#include <gtest/gtest.h>

#include "platform/engine/2d/BoxCollider2D.h"
#include "platform/engine/2d/CircleCollider2D.h"
#include "platform/engine/Engine.h"

using namespace platform;

namespace {
class WorldColliderTest : public ::testing::Test {
protected:
    // A parent at (2, 1) rotated 90 degrees and scaled (2, 0.5), with the child at local
    // (1, 0): the child stands at world (2, 3), its local x along world y, twice as long.
    GameObject* MakeChildOfScaledRotatedParent() {
        GameObject* parent = engine.scene().CreateObject("parent");
        parent->transform().set_localPosition({2, 1, 0});
        parent->transform().set_localEulerAngles({0, 0, 90});
        parent->transform().set_localScale({2, 0.5f, 1});
        GameObject* child = engine.scene().CreateObject("child", parent);
        child->transform().set_localPosition({1, 0, 0});
        return child;
    }
    Engine engine;
};

struct PointCase {
    Vec2 world;
    bool inside;
};
}  // namespace

TEST_F(WorldColliderTest, BoxFollowsScaleRotationAndOffset) {
    GameObject* child = MakeChildOfScaledRotatedParent();
    auto* box = child->AddComponent<BoxCollider2D>(Vec2{1, 2});
    box->set_offset({0.5f, 0});
    // Local box: x in [0, 1], y in [-1, 1]. World: local x runs along +y scaled by 2,
    // local y along -x scaled by 0.5, so the box covers x in [1.5, 2.5], y in [3, 5].
    const PointCase cases[] = {
        {{2, 4}, true},   {{1.55f, 3.05f}, true}, {{2.45f, 4.95f}, true},
        {{2, 2.9f}, false}, {{2, 5.1f}, false},     {{1.4f, 4}, false}, {{2.6f, 4}, false},
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << c.world.x << ", " << c.world.y << ")");
        EXPECT_EQ(box->OverlapPoint(c.world), c.inside);
    }
}

TEST_F(WorldColliderTest, CircleStaysRoundUsingTheLargerScale) {
    GameObject* child = MakeChildOfScaledRotatedParent();
    auto* circle = child->AddComponent<CircleCollider2D>(0.5f);
    circle->set_offset({0.5f, 0});
    // Centre: local (1.5, 0) of the parent -> world (2, 1 + 3) = (2, 4); radius 0.5 * 2 = 1.
    EXPECT_NEAR(circle->worldCenter().x, 2, 1e-4);
    EXPECT_NEAR(circle->worldCenter().y, 4, 1e-4);
    EXPECT_NEAR(circle->worldRadius(), 1, 1e-5);
    const PointCase cases[] = {
        {{2, 4}, true}, {{2.95f, 4}, true}, {{2, 3.05f}, true}, {{2.8f, 4.8f}, false}, {{3.05f, 4}, false},
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << c.world.x << ", " << c.world.y << ")");
        EXPECT_EQ(circle->OverlapPoint(c.world), c.inside);
    }
}

TEST_F(WorldColliderTest, ShapeScaledToZeroIsNeverHit) {
    GameObject* go = engine.scene().CreateObject("flat");
    go->transform().set_localScale({1, 0, 1});
    auto* box = go->AddComponent<BoxCollider2D>();
    auto* circle = go->AddComponent<CircleCollider2D>();
    EXPECT_FALSE(box->OverlapPoint({0, 0}));
    EXPECT_FALSE(circle->OverlapPoint({0, 0}));
    go->transform().set_localScale({-1, 1, 1});  // a mirrored shape is still hit
    EXPECT_TRUE(box->OverlapPoint({0.4f, 0.4f}));
    EXPECT_TRUE(circle->OverlapPoint({0.3f, 0.3f}));
}
