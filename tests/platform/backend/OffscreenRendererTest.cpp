/*
 * Renders a board of sprites over a canvas background into an offscreen image and judges the
 * result by its pixels. The fixture builds the scene; each test renders it, captures the image and
 * compares chosen points with the source pictures, which are loaded separately from the texture
 * root. Positions on the balls come from the camera's own world-to-screen mapping, so the samples
 * follow the scene. Colours are compared by distance with a tolerance, since blending and scaling
 * shift them a little.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/backend/OffscreenRenderer.h"
#include "platform/backend/PngCodec.h"
#include "platform/backend/TextureCache.h"
#include "platform/engine/2d/Camera.h"
#include "platform/engine/2d/SpriteRenderer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

using namespace platform;

namespace {

constexpr float kOrthoSize = 5;
// Comes to 0.96: a point 13.5 sprite pixels from a ball's centre lies 12.96 screen pixels from it.
constexpr float kScreenPixelsPerSpritePixel = 960 / (2 * kOrthoSize) / 100;  // 96 screen px per unit, 100 px per unit

// File numbers start at 1 and have two digits: colour 0 gives Ball01, 8 gives Ball09 and 9 gives
// Ball10.
std::string BallName(int colour) {
    return "Art/Balls/Classic/Ball" + std::string(colour < 9 ? "0" : "") + std::to_string(colour + 1) + ".png";
}

// Sum of the three channel differences, from 0 for equal colours to 765 for black against white;
// alpha is ignored.
int Distance(Rgba8 a, Rgba8 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

constexpr const char* kBackground = "Art/Backgrounds/Dusk.png";

// A four-tube board of Classic balls drawn by its own little scene: tube i holds balls
// 4i .. 4i+3 from the bottom up, so all 16 colours are on screen. The background is a
// full-screen image on a canvas drawn behind the world.
class OffscreenBoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* cameraObject = engine.scene().CreateObject("camera");
        cameraObject->set_tag(Camera::kMainCameraTag);
        cameraObject->transform().set_position({0, 0, -10});
        camera = cameraObject->AddComponent<Camera>();
        camera->set_orthographicSize(kOrthoSize);
        camera->set_backgroundColor({0.1f, 0.1f, 0.2f, 1});
        GameObject* backdrop = engine.scene().CreateObject("backdrop");
        auto* canvas = backdrop->AddComponent<Canvas>();
        canvas->set_renderMode(Canvas::RenderMode::ScreenSpaceCamera);
        canvas->set_sortingOrder(-100);
        backdrop->AddComponent<CanvasScaler>()->set_referenceResolution({1080, 1920});
        auto* rect = engine.scene().CreateObject("background", backdrop)->AddComponent<RectTransform>();
        rect->set_anchorMin({0, 0});
        rect->set_anchorMax({1, 1});
        rect->set_sizeDelta({0, 0});
        rect->gameObject().AddComponent<Image>()->set_sprite(kBackground);
        for (int t = 0; t < 4; ++t) {
            GameObject* tube = engine.scene().CreateObject("tube");
            tube->transform().set_position({-1.8f + 1.2f * t, -1.5f, 0});
            // The pivot is at the bottom middle, so the tube grows upwards from y -1.5: 640 px at
            // 100 per unit, times 0.44, is 2.816 units, and the top ball ends at 2.66.
            tube->transform().set_localScale({1, 0.44f, 1});
            tube->AddComponent<SpriteRenderer>(Sprite("Art/Tubes/Glass.png", {88, 640}, 100, {0.5f, 0}));
            for (int slot = 0; slot < 4; ++slot) {
                GameObject* ball = engine.scene().CreateObject("ball");
                ball->transform().set_position({-1.8f + 1.2f * t, -1.5f + 0.42f + 0.64f * slot, 0});
                auto* sprite = ball->AddComponent<SpriteRenderer>(Sprite(BallName(4 * t + slot), {64, 64}, 100));
                sprite->set_sortingOrder(1);
                // Filled tube by tube from the bottom up, so the index in balls is also the
                // colour: 4 * t + slot.
                balls.push_back(ball);
            }
        }
    }

    Vec2 ScreenOf(GameObject* object) { return camera->WorldToScreenPoint(object->transform().position()).xy(); }

    // The ball's own colour, read from its sprite at a point below and right of its centre,
    // clear of the mark and the highlight.
    static Rgba8 SpriteBodyColour(int colour) {
        // Loaded on the first call and shared by the tests, so each picture is decoded once.
        static std::vector<Rgba8> cache;
        if (cache.empty())
            for (int c = 0; c < 16; ++c) cache.push_back(PngCodec::Load(TextureCache::DefaultRoot() / BallName(c))->at(32 + 13, 32 + 13));
        return cache[colour];
    }

    Engine engine;
    Camera* camera = nullptr;
    std::vector<GameObject*> balls;
};

TEST_F(OffscreenBoardTest, EveryBallIsDrawnInItsSlotInItsOwnColour) {
    OffscreenRenderer renderer(540, 960);
    ASSERT_TRUE(renderer.ok());
    renderer.Render(engine.scene());
    const RgbaImage shot = renderer.Capture();
    if (const char* keep = std::getenv("HUETUBES_KEEP_SHOTS")) renderer.SavePng(std::string(keep) + "/board.png");
    ASSERT_EQ(shot.width(), 540);

    for (int colour = 0; colour < 16; ++colour) {
        const Vec2 centre = ScreenOf(balls[colour]);
        // The reference pixel is 45 of 64, whose centre is at 45.5, or 13.5 from the sprite's
        // middle at 32; both axes use the same offset as screen y grows downwards.
        const float offset = 13.5f * kScreenPixelsPerSpritePixel;
        const Rgba8 seen = shot.at(static_cast<int>(centre.x + offset), static_cast<int>(centre.y + offset));
        int nearest = 0;
        // The nearest of all 16 colours must be the right one, which catches swapped balls; the
        // limit of 40 then catches a wrong shade.
        for (int other = 1; other < 16; ++other)
            if (Distance(seen, SpriteBodyColour(other)) < Distance(seen, SpriteBodyColour(nearest))) nearest = other;
        EXPECT_EQ(nearest, colour) << "ball " << colour << " looks like ball " << nearest;
        EXPECT_LT(Distance(seen, SpriteBodyColour(colour)), 40) << "ball " << colour;
    }
}

TEST_F(OffscreenBoardTest, TubesStandOnTheBackground) {
    OffscreenRenderer renderer(540, 960);
    renderer.Render(engine.scene());
    const RgbaImage shot = renderer.Capture();
    const RgbaImage backgroundImage = *PngCodec::Load(TextureCache::DefaultRoot() / kBackground);
    for (auto [x, y] : {std::pair{5, 5}, {530, 950}, {270, 100}})
        EXPECT_LT(Distance(shot.at(x, y), backgroundImage.at(x, y)), 6) << x << "," << y;
    // Beside the balls, inside the glass: the tint lightens the background a little; on the
    // tube's left wall the outline stands out clearly.
    for (int t = 0; t < 4; ++t) {
        const Vec2 bottomBall = ScreenOf(balls[4 * t]);
        // 34 sprite pixels are 32.64 on screen, so tube 0, centred at x 97.2, is probed at x 64.
        const int wallX = static_cast<int>(bottomBall.x - 34 * kScreenPixelsPerSpritePixel);
        int brightest = 0;
        const int y = static_cast<int>(bottomBall.y);
        // Takes the strongest difference across seven pixels, so the outline may fall a few pixels
        // off the computed column.
        for (int dx = -3; dx <= 3; ++dx) brightest = std::max(brightest, Distance(shot.at(wallX + dx, y), backgroundImage.at(wallX + dx, y)));
        EXPECT_GT(brightest, 150) << "tube " << t;
    }
}

TEST_F(OffscreenBoardTest, SortingOrderAndAlphaDecideWhatShows) {
    OffscreenRenderer renderer(540, 960);
    // The bottom-left ball goes under its tube, then fades out.
    GameObject* ball = balls[0];
    const Vec2 centre = ScreenOf(ball);
    const int x = static_cast<int>(centre.x + 13.5f * kScreenPixelsPerSpritePixel);
    const int y = static_cast<int>(centre.y + 13.5f * kScreenPixelsPerSpritePixel);
    renderer.Render(engine.scene());
    const Rgba8 onTop = renderer.Capture().at(x, y);

    // Below the tube's default order but still above the canvas at -100, so the ball stays visible
    // through the glass.
    ball->GetComponent<SpriteRenderer>()->set_sortingOrder(-1);
    renderer.Render(engine.scene());
    const Rgba8 underGlass = renderer.Capture().at(x, y);
    EXPECT_GT(Distance(onTop, underGlass), 6) << "the glass tint now lies over the ball";
    EXPECT_LT(Distance(underGlass, SpriteBodyColour(0)), 120);

    ball->GetComponent<SpriteRenderer>()->set_color({1, 1, 1, 0});
    renderer.Render(engine.scene());
    EXPECT_GT(Distance(renderer.Capture().at(x, y), SpriteBodyColour(0)), 150) << "a fully faded ball is not drawn";
}

}  // namespace
