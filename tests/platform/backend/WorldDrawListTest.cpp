/*
 * Builds small scenes and checks the draw commands that WorldDrawList::Append makes from them:
 * which objects appear, in what order, and where on screen. The fixture fixes a 540 x 960 screen
 * and a camera at 100 pixels per unit, so expected values can be worked out by hand. Sprites are
 * named after their objects, which lets a test compare draw order as a list of image names.
 */
#include <gtest/gtest.h>

#include "platform/backend/WorldDrawList.h"
#include "platform/engine/2d/Camera.h"
#include "platform/engine/2d/ParticleSystem.h"
#include "platform/engine/2d/SpriteRenderer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"

using namespace platform;

namespace {

class WorldDrawListTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(540, 960);
        GameObject* eye = engine.scene().CreateObject("camera");
        eye->set_tag(Camera::kMainCameraTag);
        // The orthographic size is half the view height in units, so 960 / (2 x 4.8) = 100 pixels
        // per unit.
        eye->AddComponent<Camera>()->set_orthographicSize(4.8f);  // 100 screen pixels per unit
    }

    // This helper hides the platform type of the same name inside the fixture, which is why the
    // type is written platform::Sprite below.
    SpriteRenderer* Sprite(const std::string& name, Vec3 at, int order = 0, GameObject* parent = nullptr) {
        GameObject* go = engine.scene().CreateObject(name, parent);
        go->transform().set_position(at);
        // A 50 x 100 pixel image at 100 pixels per unit covers 0.5 x 1 world units, with its pivot
        // at the bottom centre.
        auto* renderer = go->AddComponent<SpriteRenderer>(platform::Sprite(name, {50, 100}, 100, {0.5f, 0}));
        renderer->set_sortingOrder(order);
        return renderer;
    }

    std::vector<std::string> Names() {
        DrawList list;
        WorldDrawList::Append(engine.scene(), {}, list);
        std::vector<std::string> names;
        for (const auto& c : list.commands) names.push_back(c.image);
        return names;
    }

    Engine engine;
};

TEST_F(WorldDrawListTest, OrderIsSortingOrderThenFartherFirstThenHierarchy) {
    Sprite("top", {0, 0, 0}, 5);
    Sprite("back", {0, 0, 2}, 1);
    Sprite("front", {0, 0, -1}, 1);
    SpriteRenderer* parent = Sprite("first", {0, 0, 0}, 1);
    Sprite("child", {0, 0, 0}, 1, &parent->gameObject());
    Sprite("bottom", {0, 0, 0}, -3);
    // Order -3 comes first and 5 last. Among the four with order 1, z = 2 is farthest and z = -1
    // nearest; "first" and "child" tie at z = 0, so the parent precedes its child.
    EXPECT_EQ(Names(), (std::vector<std::string>{"bottom", "back", "first", "child", "front", "top"}));
}

TEST_F(WorldDrawListTest, HiddenThingsAreLeftOut) {
    Sprite("inactive", {})->gameObject().SetActive(false);
    Sprite("disabled", {})->set_enabled(false);
    // Zero alpha would draw nothing, so the sprite gets no command at all.
    Sprite("faded", {})->set_color({1, 1, 1, 0});
    // 40 units is 4000 pixels to the right, while the screen reaches 270 pixels from its centre.
    Sprite("offscreen", {40, 0, 0});
    Sprite("shown", {});
    // A renderer that was given no sprite must be skipped, not emitted with an empty image name.
    engine.scene().CreateObject("no sprite")->AddComponent<SpriteRenderer>();
    EXPECT_EQ(Names(), (std::vector<std::string>{"shown"}));
}

TEST_F(WorldDrawListTest, PivotScaleRotationAndTintPlaceTheImage) {
    SpriteRenderer* s = Sprite("tube", {1, 2, 0});
    // The negative x scale mirrors the image; the width stays positive and the sign shows up as
    // flipX.
    s->transform().set_localScale({-2, 0.5f, 1});
    s->transform().set_localEulerAngles({0, 0, 30});
    s->set_color({1, 0.5f, 0, 0.5f});
    DrawList list;
    WorldDrawList::Append(engine.scene(), {}, list);
    ASSERT_EQ(list.commands.size(), 1u);
    const DrawCommand& c = list.commands[0];
    EXPECT_FLOAT_EQ(c.width, 100);  // 0.5 units x |-2| x 100 px
    EXPECT_FLOAT_EQ(c.height, 50);
    EXPECT_TRUE(c.flipX);
    EXPECT_FALSE(c.flipY);
    // The bottom-centre pivot stands at the object's screen point (370, 280).
    EXPECT_NEAR(c.x + c.pivotX, 370, 1e-3);
    EXPECT_NEAR(c.y + c.pivotY, 280, 1e-3);
    // The pivot is measured down from the image's top edge, so a bottom pivot equals the full
    // height of 50.
    EXPECT_NEAR(c.pivotY, 50, 1e-3);
    EXPECT_FLOAT_EQ(c.angle, -30) << "counter-clockwise in the world is clockwise-negative on screen";
    // Channels are rounded to the nearest byte: 0.5 x 255 = 127.5 becomes 128.
    EXPECT_EQ(c.color, (Rgba8{255, 128, 0, 128}));
}

TEST_F(WorldDrawListTest, ParticlesAreSquaresOfTheirSprite) {
    GameObject* burst = engine.scene().CreateObject("burst");
    auto* particles = burst->AddComponent<ParticleSystem>();
    particles->set_spriteName("Art/Effects/Sparkle.png");
    particles->set_burstCount(6);
    particles->set_startSize(0.3f);
    particles->Play();
    // The particles are looked at after a step of 0.1 seconds, which must leave the whole burst
    // alive.
    engine.Step(0.1f);
    DrawList list;
    WorldDrawList::Append(engine.scene(), {}, list);
    ASSERT_EQ(list.commands.size(), 6u);
    for (const auto& c : list.commands) {
        EXPECT_EQ(c.image, "Art/Effects/Sparkle.png");
        // A start size of 0.3 units x 100 pixels gives 30, whatever the shape of the sprite image.
        EXPECT_FLOAT_EQ(c.width, 30);
        EXPECT_FLOAT_EQ(c.height, 30);
    }
}

}  // namespace
