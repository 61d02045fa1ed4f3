/*
 * Renders a canvas with images, text, a faded group, a mask and a turned box, and checks single
 * pixels or pixel counts. Each test adds elements with Rect, which places them in canvas units,
 * then calls Shoot to get the image. Since two units make one pixel and canvas y grows upwards
 * while image rows grow downwards, an element at (0, 300) has its centre at pixel (270, 330).
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/backend/OffscreenRenderer.h"
#include "platform/backend/PngCodec.h"
#include "platform/backend/TextureCache.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectMask.h"
#include "platform/engine/ui/RectTransform.h"

using namespace platform;

namespace {

int Distance(Rgba8 a, Rgba8 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// A 1080 x 1920 reference canvas on a 540 x 960 screen: one canvas unit is half a pixel.
class OffscreenUiTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = engine.scene().CreateObject("canvas");
        canvas->AddComponent<Canvas>();
        auto* scaler = canvas->AddComponent<CanvasScaler>();
        scaler->set_referenceResolution({1080, 1920});
        // Width and height both scale by 0.5 here, so the match value doesn't change the result.
        scaler->set_matchWidthOrHeight(0.5f);
        // Anchors from (0, 0) to (1, 1) with zero size fill the whole canvas.
        RectTransform* bg = Rect("background", canvas, {0, 0}, {0, 0}, {0, 0}, {1, 1});
        bg->gameObject().AddComponent<Image>()->set_sprite(kBackground);
    }

    RectTransform* Rect(const std::string& name, GameObject* parent, Vec2 size, Vec2 position, Vec2 anchorMin = {0.5f, 0.5f},
                        Vec2 anchorMax = {0.5f, 0.5f}) {
        auto* rt = engine.scene().CreateObject(name, parent)->AddComponent<RectTransform>();
        rt->set_anchorMin(anchorMin);
        rt->set_anchorMax(anchorMax);
        // Is the element's size only when both anchors coincide, as by default; with stretched
        // anchors it is added to the span between them.
        rt->set_sizeDelta(size);
        rt->set_anchoredPosition(position);
        return rt;
    }

    RgbaImage Shoot() {
        OffscreenRenderer renderer(540, 960);
        renderer.Render(engine.scene());
        if (const char* keep = std::getenv("HUETUBES_KEEP_SHOTS")) renderer.SavePng(std::string(keep) + "/ui.png");
        return renderer.Capture();
    }

    static constexpr const char* kBackground = "Art/Backgrounds/Night.png";
    Engine engine;
    GameObject* canvas = nullptr;
};

TEST_F(OffscreenUiTest, StretchedBackgroundFilledBarAndFadedGroup) {
    // A white bar of 400 x 100 units (200 x 50 px) at 150 px above the centre, filled to a quarter.
    auto* bar = Rect("bar", canvas, {400, 100}, {0, 300})->gameObject().AddComponent<Image>();
    bar->set_type(Image::Type::Filled);
    // The bar spans x 170 to 370 and the filled quarter ends at 220, so the samples at 190 and 320
    // fall on either side.
    bar->set_fillAmount(0.25f);
    // A group faded out hides its child.
    RectTransform* group = Rect("group", canvas, {200, 200}, {0, -300});
    group->gameObject().AddComponent<CanvasGroup>()->set_alpha(0);
    Rect("hidden", &group->gameObject(), {200, 200}, {})->gameObject().AddComponent<Image>();

    const RgbaImage shot = Shoot();
    const RgbaImage background = *PngCodec::Load(TextureCache::DefaultRoot() / kBackground);
    // The third point is the middle of the hidden child, where white would show if the group's
    // alpha were not applied.
    for (auto [x, y] : {std::pair{20, 20}, {500, 900}, {270, 630}})
        EXPECT_LT(Distance(shot.at(x, y), background.at(x, y)), 6) << x << "," << y;
    const Rgba8 white{255, 255, 255, 255};
    EXPECT_EQ(shot.at(270 - 100 + 20, 480 - 150), white);  // inside the filled quarter
    EXPECT_LT(Distance(shot.at(270 + 50, 480 - 150), background.at(270 + 50, 480 - 150)), 6) << "past the fill";
}

TEST_F(OffscreenUiTest, RichTextRunsKeepTheirColours) {
    auto* label = Rect("label", canvas, {1000, 200}, {0, 0})->gameObject().AddComponent<Label>();
    label->set_fontSize(120);
    label->set_text("<color=#FF0000>RED</color> <size=50%>and</size> WHITE");
    const RgbaImage shot = Shoot();
    int red = 0, white = 0;
    // The loops cover the label's rectangle exactly: 1000 x 200 units are 500 x 100 px around the
    // centre.
    for (int y = 430; y < 530; ++y)
        for (int x = 20; x < 520; ++x) {
            const Rgba8 p = shot.at(x, y);
            red += p.r > 220 && p.g < 40 && p.b < 40;
            white += p.r > 230 && p.g > 230 && p.b > 230;
        }
    EXPECT_GT(red, 150);
    EXPECT_GT(white, 150);
}

TEST_F(OffscreenUiTest, MaskClipsItsContent) {
    RectTransform* viewport = Rect("viewport", canvas, {200, 200}, {0, 0});
    viewport->gameObject().AddComponent<RectMask>();
    // Unclipped, the content would cover 400 x 400 px and turn both outer samples white; the
    // viewport leaves x 220 to 320 and y 430 to 530.
    Rect("content", &viewport->gameObject(), {800, 800}, {})->gameObject().AddComponent<Image>();
    const RgbaImage shot = Shoot();
    const Rgba8 white{255, 255, 255, 255};
    EXPECT_EQ(shot.at(270, 480), white);
    EXPECT_EQ(shot.at(270 - 45, 480 + 45), white);
    EXPECT_NE(shot.at(270 - 60, 480), white) << "outside the 100 px viewport";
    EXPECT_NE(shot.at(270, 480 + 120), white);
}

}  // namespace

namespace {

TEST_F(OffscreenUiTest, TurnedBoxIsDrawnTurned) {
    // A 200 px square turned by 45 degrees: a diamond reaching 141 px from the centre along the axes.
    RectTransform* box = Rect("box", canvas, {400, 400}, {0, 0});
    box->gameObject().AddComponent<Image>();
    box->transform().set_localEulerAngles({0, 0, 45});
    const RgbaImage shot = Shoot();
    const Rgba8 white{255, 255, 255, 255};
    EXPECT_EQ(shot.at(270 + 130, 480), white) << "a corner of the diamond";
    EXPECT_EQ(shot.at(270, 480 - 130), white);
    // The offsets add up to 180, beyond the diamond's 141, while the unturned square reaches 100
    // on each axis and would cover this point.
    EXPECT_NE(shot.at(270 + 90, 480 - 90), white) << "where the unturned square's corner would be";
}

}  // namespace
