/*
 * Renders the tube-full particle effect offscreen and counts bright pixels shortly after it starts
 * and again once it should be over. The template has to be registered before it is loaded, and the
 * scene needs a tagged main camera.
 */
#include <gtest/gtest.h>

#include "board/templates/_TemplateEffectTubeFull.h"
#include "platform/backend/OffscreenRenderer.h"
#include "platform/engine/2d/Camera.h"
#include "platform/engine/2d/ParticleSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"

using namespace platform;

namespace {

// Blue is ignored, so white and yellow sparkles both count; each comparison adds 0 or 1.
int BrightPixels(const RgbaImage& shot) {
    int bright = 0;
    for (const Rgba8 p : shot.pixels()) bright += p.r > 200 && p.g > 180;
    return bright;
}

// The shipped tube-full effect as the player sees it: sparkles where it plays, then nothing.
TEST(EffectTubeFullDrawTest, BurstSparklesThenLeavesNothing) {
    Resources resources;
    _TemplateEffectTubeFull::Register(resources);
    Engine engine;
    GameObject* eye = engine.scene().CreateObject("camera");
    eye->set_tag(Camera::kMainCameraTag);
    eye->AddComponent<Camera>()->set_orthographicSize(5);
    GameObject* effect = engine.scene().Instantiate(*resources.LoadTemplate(_TemplateEffectTubeFull::kPath));
    auto* particles = effect->GetComponent<ParticleSystem>();
    ASSERT_TRUE(particles);

    OffscreenRenderer renderer(540, 960);
    particles->Play();
    engine.Step(0.1f);
    renderer.Render(engine.scene());
    EXPECT_GT(BrightPixels(renderer.Capture()), 60);
    // 90 steps of 1/60 s add 1.5 s to the first 0.1 s, so the burst must be over within 1.6 s. The
    // zero count below also shows that the background adds nothing to the first count.
    for (int i = 0; i < 90; ++i) engine.Step(1.0f / 60);
    EXPECT_TRUE(particles->isStopped());
    renderer.Render(engine.scene());
    EXPECT_EQ(BrightPixels(renderer.Capture()), 0);
}

}  // namespace
