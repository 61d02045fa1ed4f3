/*
 * Registers the effect templates as resources, creates objects from them and judges the result by
 * rendered pixels. The fixture keeps the log lines of the registration and adds a tagged camera of
 * size 5 to the scene. The burst is played and stepped through its life, while the coin is placed
 * under a canvas. Both are drawn into a 540 by 960 image.
 */
#include <gtest/gtest.h>

#include "platform/backend/OffscreenRenderer.h"
#include "platform/core/Log.h"
#include "platform/engine/2d/Camera.h"
#include "platform/engine/2d/ParticleSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "presentation/templates/_EffectTemplates.h"

using namespace platform;

namespace {

int BrightPixels(const RgbaImage& shot) {
    int bright = 0;
    // The comparison adds one or zero per pixel. Blue isn't looked at, so white counts as well as
    // yellow.
    for (const Rgba8 p : shot.pixels()) bright += p.r > 200 && p.g > 180;
    return bright;
}

class EffectTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::StartRecording();
        _EffectTemplates::Register(resources);
        // Kept for a test to check, so that a complaint fails there with its text.
        shippedDataLogs = Log::StopRecording();
        GameObject* eye = engine.scene().CreateObject("camera");
        eye->set_tag(Camera::kMainCameraTag);
        eye->AddComponent<Camera>()->set_orthographicSize(5);
    }

    Resources resources;
    std::vector<std::string> shippedDataLogs;
    Engine engine;
};

TEST_F(EffectTemplatesTest, TubeFullBurstSparklesThenStops) {
    // The message is built only if the check fails, so front() isn't called on an empty list.
    EXPECT_TRUE(shippedDataLogs.empty()) << shippedDataLogs.front();
    const Template* tpl = resources.LoadTemplate(_EffectTemplates::kPathEffectTubeFull);
    ASSERT_TRUE(tpl);
    GameObject* effect = engine.scene().Instantiate(*tpl);
    auto* particles = effect->GetComponent<ParticleSystem>();
    ASSERT_TRUE(particles);
    EXPECT_TRUE(particles->isStopped()) << "the pool plays it where a tube fills";

    OffscreenRenderer renderer(540, 960);
    particles->Play();
    // A tenth of a second gives the burst time to put out particles before the first picture.
    engine.Step(0.1f);
    renderer.Render(engine.scene());
    EXPECT_GT(BrightPixels(renderer.Capture()), 100);
    // One more second in 60 frames. The burst must be over 1.1 seconds after Play and leave no
    // bright pixel behind.
    for (int i = 0; i < 60; ++i) engine.Step(1.0f / 60);
    EXPECT_TRUE(particles->isStopped());
    renderer.Render(engine.scene());
    EXPECT_EQ(BrightPixels(renderer.Capture()), 0);
}

TEST_F(EffectTemplatesTest, CoinIsAPictureOnTheCanvasThatTakesNoTaps) {
    GameObject* canvas = engine.scene().CreateObject("canvas");
    canvas->AddComponent<Canvas>();
    const Template* tpl = resources.LoadTemplate(_EffectTemplates::kPathEffectCoin);
    ASSERT_TRUE(tpl);
    // The canvas is passed as parent because an Image is drawn as part of a canvas.
    GameObject* coin = engine.scene().Instantiate(*tpl, canvas);
    auto* image = coin->GetComponent<Image>();
    ASSERT_TRUE(image);
    // An image that took part in raycasts would catch taps meant for what lies under the flying
    // coin.
    EXPECT_FALSE(image->raycastTarget());
    OffscreenRenderer renderer(540, 960);
    renderer.Render(engine.scene());
    // The middle of the 540 by 960 picture, where the coin appears without being moved.
    const Rgba8 centre = renderer.Capture().at(270, 480);
    EXPECT_GT(centre.r, 120) << "gold";
    // Strong red with less blue is enough for gold, so the exact shade may change.
    EXPECT_LT(centre.b, centre.r);
}

}  // namespace
