/*
 * Checks how an orthographic Camera converts between screen pixels and world units, and which
 * camera counts as the main one. The conversion combines the global Screen size, the camera's
 * orthographic size, which is half the view height, and its transform. Tests set these and convert
 * points directly, with no engine step. Screen y grows downward and world y upward, so the
 * vertical axis flips on the way.
 */
#include <gtest/gtest.h>

#include "platform/engine/2d/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"

using namespace platform;

namespace {
class WorldCameraTest : public ::testing::Test {
protected:
    // Screen size is static state that outlives the fixture's engine, so it is put back for tests
    // that run later in the same process.
    void TearDown() override { Screen::SetSize(540, 960); }
    Camera* MakeCamera(const std::string& tag = Camera::kMainCameraTag) {
        GameObject* go = engine.scene().CreateObject("camera");
        go->set_tag(tag);
        return go->AddComponent<Camera>();
    }
    Engine engine;
};

struct CameraCase {
    int width, height;
    float size;
    Vec3 position;
};
}  // namespace

TEST_F(WorldCameraTest, ScreenCornersAndCentreMapToTheView) {
    Screen::SetSize(1080, 1920);
    Camera* camera = MakeCamera();
    camera->set_orthographicSize(8);
    camera->transform().set_position({1, 2, -10});
    // The width follows from the aspect ratio: 8 * 1080 / 1920 = 4.5 units each side, so the view
    // spans x from -3.5 to 5.5.
    const float halfWidth = 8 * 1080.0f / 1920.0f;
    const Vec3 topLeft = camera->ScreenToWorldPoint(Vec2{0, 0});
    EXPECT_NEAR(topLeft.x, 1 - halfWidth, 1e-4);
    EXPECT_NEAR(topLeft.y, 2 + 8, 1e-4);  // screen y down, world y up
    EXPECT_NEAR(topLeft.z, -10, 1e-4);
    // The third component is the distance in front of the camera: -10 + 10 gives world z 0. The
    // Vec2 calls stay on the camera's own plane at z -10.
    const Vec3 centre = camera->ScreenToWorldPoint(Vec3{540, 960, 10});
    EXPECT_NEAR(centre.x, 1, 1e-4);
    EXPECT_NEAR(centre.y, 2, 1e-4);
    EXPECT_NEAR(centre.z, 0, 1e-4);
    const Vec3 bottomRight = camera->ScreenToWorldPoint(Vec2{1080, 1920});
    EXPECT_NEAR(bottomRight.x, 1 + halfWidth, 1e-4);
    EXPECT_NEAR(bottomRight.y, 2 - 8, 1e-4);
    const Rect view = camera->worldViewRect();
    EXPECT_NEAR(view.x, 1 - halfWidth, 1e-4);
    EXPECT_NEAR(view.height, 16, 1e-4);
}

TEST_F(WorldCameraTest, ScreenWorldRoundTripForSizesAndAspects) {
    const CameraCase cases[] = {
        {1080, 1920, 5, {0, 0, -10}},
        {1080, 2340, 9.75f, {0.5f, -1, -10}},
        {1536, 2048, 9.6f, {-3, 4, -5}},
        {1920, 1080, 12.8f, {0, 0, 0}},
    };
    // One camera serves all the cases, so the mapping must pick up the current screen size and not
    // one remembered from its creation.
    Camera* camera = MakeCamera();
    for (const CameraCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " size " << c.size);
        Screen::SetSize(c.width, c.height);
        camera->set_orthographicSize(c.size);
        camera->transform().set_position(c.position);
        EXPECT_NEAR(camera->aspect(), static_cast<float>(c.width) / c.height, 1e-6);
        // Points outside the view must convert without clamping. In the first case there are 192
        // pixels per unit, so (-7, 6, 4) maps to screen (-804, -192) with depth 14, and the depth
        // is what restores z on the way back.
        for (Vec3 world : {Vec3{0, 0, 0}, Vec3{2.5f, -3.25f, 1}, Vec3{-7, 6, 4}}) {
            const Vec3 screen = camera->WorldToScreenPoint(world);
            const Vec3 back = camera->ScreenToWorldPoint(screen);
            EXPECT_NEAR(back.x, world.x, 1e-3);
            EXPECT_NEAR(back.y, world.y, 1e-3);
            EXPECT_NEAR(back.z, world.z, 1e-3);
        }
        // A point above the camera is nearer the top of the screen.
        EXPECT_LT(camera->WorldToScreenPoint(c.position + Vec3{0, 1, 0}).y, c.height / 2.0f);
    }
}

TEST_F(WorldCameraTest, MainIsTheActiveEnabledTaggedCamera) {
    EXPECT_EQ(Camera::main(engine.scene()), nullptr);
    MakeCamera("Untagged");
    Camera* off = MakeCamera();
    off->set_enabled(false);
    Camera* hidden = MakeCamera();
    hidden->gameObject().SetActive(false);
    // Two cameras carry the main tag here, but one is disabled and the other sits on an inactive
    // object. The lookup has to pass over both and still find the usable one added later.
    EXPECT_EQ(Camera::main(engine.scene()), nullptr);
    Camera* main = MakeCamera();
    EXPECT_EQ(Camera::main(engine.scene()), main);
}

TEST_F(WorldCameraTest, ScreenWithoutSizeDoesNotBreakTheMapping) {
    Screen::SetSize(0, 0);
    Camera* camera = MakeCamera();
    camera->transform().set_position({3, 4, -10});
    const Vec3 world = camera->ScreenToWorldPoint(Vec2{10, 10});
    // With no pixels to scale by, the point falls back to the camera's own position, and the
    // aspect to 1, instead of dividing by zero.
    EXPECT_EQ(world, (Vec3{3, 4, -10}));
    EXPECT_FLOAT_EQ(camera->aspect(), 1);
}
