#include <gtest/gtest.h>

#include <cstdlib>

#include "board/HudFixture.h"
#include "platform/backend/OffscreenRenderer.h"
#include "platform/backend/PngCodec.h"
#include "platform/engine/2d/Camera.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ui/RectTransform.h"

namespace {
int Distance(platform::Rgba8 a, platform::Rgba8 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}
}  // namespace

// The play screen drawn off-screen as the window draws it: every button where the layout puts it,
// in its own art, the caption readable at the top, and none of it over the board.
TEST(HudScreenshotTest, EveryButtonAndTheCaptionAreDrawnWhereTheLayoutPutsThem) {
    HudScene game(3);
    game.board.harness.StepSeconds(1.5);
    platform::OffscreenRenderer renderer{540, 960};
    renderer.Render(game.board.scene());
    if (const char* keep = std::getenv("HUETUBES_KEEP_SHOTS")) renderer.SavePng(std::string(keep) + "/play-screen.png");
    const platform::RgbaImage shot = renderer.Capture();

    struct Button {
        const char* name;
        const char* sprite;
    };
    for (const Button& b : {Button{"BtnSettings", _UiInGamePlaySprites::kSettings}, {"BtnShop", _UiInGamePlaySprites::kShop},
                            {"BtnReplay", _UiInGamePlaySprites::kReplay}, {"BtnUndo", _UiInGamePlaySprites::kUndo},
                            {"BtnAddTube", _UiInGamePlaySprites::kAddTube}, {"BtnSkip", _UiInGamePlaySprites::kSkip}}) {
        const platform::Rect rect = game.Find(b.name).GetComponent<platform::RectTransform>()->ScreenRect();
        ASSERT_GT(rect.width, 40) << b.name;
        const auto sprite = platform::PngCodec::Load(platform::Resources::Default().root() / b.sprite);
        ASSERT_TRUE(sprite) << b.sprite;
        // Points of the button's face, clear of its glyph and of the badges on its corners.
        for (auto [u, v] : {std::pair{0.15f, 0.5f}, {0.5f, 0.85f}, {0.85f, 0.5f}}) {
            const auto seen = shot.at(static_cast<int>(rect.x + u * rect.width), static_cast<int>(rect.y + v * rect.height));
            const auto painted = sprite->at(static_cast<int>(u * sprite->width()), static_cast<int>(v * sprite->height()));
            EXPECT_LT(Distance(seen, painted), 60) << b.name << " at " << u << "," << v;
        }
    }

    const platform::Rect caption = game.Find("TextNumLevel").GetComponent<platform::RectTransform>()->ScreenRect();
    int bright = 0;
    for (int y = static_cast<int>(caption.y); y < static_cast<int>(caption.y + caption.height); ++y)
        for (int x = static_cast<int>(caption.x); x < static_cast<int>(caption.x + caption.width); ++x) {
            const auto p = shot.at(x, y);
            bright += p.r > 220 && p.g > 220 && p.b > 220;
        }
    EXPECT_GT(bright, 300) << "the caption's white letters";

    // The board lies between the top row and the aid row.
    const float topRowBottom = game.Find("BtnSettings").GetComponent<platform::RectTransform>()->ScreenRect().y +
                               game.Find("BtnSettings").GetComponent<platform::RectTransform>()->ScreenRect().height;
    const float aidRowTop = game.Find("BtnUndo").GetComponent<platform::RectTransform>()->ScreenRect().y;
    const platform::Camera* camera = platform::Camera::main(game.board.scene());
    for (const _TubeFacade* tube : game.tubes()) {
        const float y = camera->WorldToScreenPoint(tube->transform().position()).y;
        EXPECT_GT(y, topRowBottom);
        EXPECT_LT(y, aidRowTop);
    }
}
