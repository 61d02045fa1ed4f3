/*
 * Steps an engine for one second through the harness, then taps once on an object and once beside
 * it, to check the frame count and that only the first tap is counted.
 */
#include <gtest/gtest.h>

#include "platform/backend/HeadlessHarness.h"
#include "platform/engine/2d/BoxCollider2D.h"
#include "platform/engine/2d/Camera.h"
#include "platform/engine/Engine.h"

using namespace platform;

namespace {
struct TapCounter : Component {
    int taps = 0;
    void OnTap() override { ++taps; }
};
}  // namespace

TEST(HeadlessHarnessTest, StepsWholeFramesAndTapsObjectsThroughTheMainCamera) {
    Engine engine;
    HeadlessHarness harness(engine, 0.02f);
    GameObject* cameraObject = engine.scene().CreateObject("Main Camera");
    cameraObject->set_tag(Camera::kMainCameraTag);
    cameraObject->transform().set_localPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>();

    GameObject* tube = engine.scene().CreateObject("tube");
    tube->transform().set_localPosition({1.5f, -2, 0});
    tube->AddComponent<BoxCollider2D>();
    auto* counter = tube->AddComponent<TapCounter>();

    // 1.0 s in steps of 0.02 s makes the 50 frames checked below.
    harness.StepSeconds(1.0);
    EXPECT_EQ(engine.time().frameCount(), 50);
    harness.TapObject(*tube);
    harness.TapWorld({-3, 3, 0});
    // Read without another StepSeconds, so the harness must deliver the taps within the calls
    // themselves.
    EXPECT_EQ(counter->taps, 1);
}
