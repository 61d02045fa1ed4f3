/*
 * Registers the coin template, puts one coin on a canvas and checks that it lets taps through and
 * renders gold in the middle of the picture.
 */
#include <gtest/gtest.h>

#include "platform/backend/OffscreenRenderer.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "presentation/templates/_TemplateEffectCoin.h"

using namespace platform;

namespace {

TEST(TemplateEffectCoinTest, CoinIsAGoldPictureOnTheCanvasThatTakesNoTaps) {
    Resources resources;
    // Recording spans the registration alone, so a line found here comes from reading the coin's
    // data.
    Log::StartRecording();
    _TemplateEffectCoin::Register(resources);
    EXPECT_TRUE(Log::StopRecording().empty()) << "the shipped designer data reads cleanly";
    const Template* tpl = resources.LoadTemplate(_TemplateEffectCoin::kPath);
    ASSERT_TRUE(tpl);

    Engine engine;
    GameObject* canvas = engine.scene().CreateObject("canvas");
    canvas->AddComponent<Canvas>();
    GameObject* coin = engine.scene().Instantiate(*tpl, canvas);
    ASSERT_TRUE(coin->GetComponent<Image>());
    EXPECT_FALSE(coin->GetComponent<Image>()->raycastTarget());
    OffscreenRenderer renderer(540, 960);
    // The test adds no camera and steps no frame, so the canvas alone must be enough to show the
    // coin.
    renderer.Render(engine.scene());
    // This is the middle pixel of the 540 by 960 picture.
    const Rgba8 centre = renderer.Capture().at(270, 480);
    EXPECT_GT(centre.r, 120) << "gold";
    EXPECT_LT(centre.b, centre.r);
}

}  // namespace
