/*
 * Checks that a sprite's world bounds follow from its pixel size, pivot and transform.
 */
#include <gtest/gtest.h>

#include "platform/engine/2d/SpriteRenderer.h"
#include "platform/engine/Engine.h"

using namespace platform;

TEST(WorldSpriteRendererTest, BoundsFollowPivotScaleAndRotation) {
    Engine engine;
    GameObject* go = engine.scene().CreateObject("tube");
    // 100 x 200 pixels at 100 per unit: 1 x 2 units, pivot at the bottom centre.
    auto* renderer = go->AddComponent<SpriteRenderer>(Sprite("tube_0", {100, 200}, 100, {0.5f, 0}));
    go->transform().set_position({1, 1, 0});
    Rect b = renderer->bounds();
    EXPECT_NEAR(b.x, 0.5f, 1e-5);
    EXPECT_NEAR(b.y, 1, 1e-5);
    EXPECT_NEAR(b.width, 1, 1e-5);
    EXPECT_NEAR(b.height, 2, 1e-5);

    go->transform().set_localScale({2, 1, 1});
    // Scale applies before rotation: local x, doubled to [-1, 1], becomes world y [0, 2], and
    // local y [0, 2] becomes world x [-1, 1].
    go->transform().set_localEulerAngles({0, 0, 90});  // the sprite now extends along -x
    b = renderer->bounds();
    EXPECT_NEAR(b.x, -1, 1e-5);
    EXPECT_NEAR(b.y, 0, 1e-5);
    EXPECT_NEAR(b.width, 2, 1e-5);
    EXPECT_NEAR(b.height, 2, 1e-5);

    renderer->set_sprite({});
    // Without a sprite the bounds shrink to an empty rectangle at the object's position.
    EXPECT_EQ(renderer->bounds(), (Rect{1, 1, 0, 0}));
}
