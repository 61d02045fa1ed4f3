#include <cmath>
#include <sstream>

#include "UiTestFixture.h"
#include "support/CaseName.h"

using namespace platform;

namespace {
struct ScaleCase {
    Vec2 screen;
    float match;
    float expected;
};

class UiCanvasScaler : public UiTestFixture, public ::testing::WithParamInterface<ScaleCase> {};
class UiCanvasLayout : public UiTestFixture {};
}  // namespace

TEST_P(UiCanvasScaler, ScaleIsTheLogAverageOfWidthAndHeightRatios) {
    const ScaleCase c = GetParam();
    CanvasScaler* scaler = MakeCanvas("canvas")->GetComponent<CanvasScaler>();
    scaler->set_matchWidthOrHeight(c.match);
    EXPECT_NEAR(scaler->ScaleFactorFor(c.screen), c.expected, 1e-4f);
}

// Reference 1080 x 1920 throughout.
INSTANTIATE_TEST_SUITE_P(
    ScreenShapes, UiCanvasScaler,
    ::testing::Values(ScaleCase{{1080, 1920}, 0, 1}, ScaleCase{{1080, 1920}, 0.5f, 1}, ScaleCase{{1080, 1920}, 1, 1},
                      ScaleCase{{540, 960}, 0.5f, 0.5f},
                      // 9:19.5: width decides at 0, height at 1
                      ScaleCase{{1080, 2340}, 0, 1}, ScaleCase{{1080, 2340}, 1, 1.21875f},
                      ScaleCase{{1080, 2340}, 0.5f, std::sqrt(1.21875f)},
                      // 3:4 tablet
                      ScaleCase{{1536, 2048}, 0, 1536.0f / 1080}, ScaleCase{{1536, 2048}, 1, 2048.0f / 1920},
                      ScaleCase{{1536, 2048}, 0.5f, std::sqrt(1536.0f / 1080 * 2048.0f / 1920)},
                      // twice as wide, half as tall: the log average cancels out
                      ScaleCase{{2160, 960}, 0, 2}, ScaleCase{{2160, 960}, 1, 0.5f}, ScaleCase{{2160, 960}, 0.5f, 1},
                      // out-of-range match is clamped; an empty screen does not scale to nothing
                      ScaleCase{{1080, 2340}, 3, 1.21875f}, ScaleCase{{0, 0}, 0.5f, 1}),
    [](const auto& info) {
        std::ostringstream text;
        text << info.param.screen.x << 'x' << info.param.screen.y << " match " << info.param.match;
        return CaseName(text.str());
    });

TEST_F(UiCanvasLayout, CanvasCoversTheScreenInReferenceUnits) {
    Screen::SetSize(540, 1170);
    GameObject* go = MakeCanvas("canvas");
    const Canvas* canvas = go->GetComponent<Canvas>();
    CanvasScaler* scaler = go->GetComponent<CanvasScaler>();

    // Read at once, as a component setting the match and reading the scale in the same frame does.
    scaler->set_matchWidthOrHeight(1);
    EXPECT_FLOAT_EQ(go->transform().localScale().y, 1170.0f / 1920);
    scaler->set_matchWidthOrHeight(0);
    EXPECT_FLOAT_EQ(go->transform().localScale().y, 0.5f);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    EXPECT_FLOAT_EQ(canvas->size().x, 1080);
    EXPECT_FLOAT_EQ(canvas->size().y, 2340);
    ExpectRectNear(go->GetComponent<RectTransform>()->ScreenRect(), {0, 0, 540, 1170});

    // A later screen change is picked up by the next layout.
    Screen::SetSize(1080, 1920);
    canvas->Layout();
    ExpectRectNear(go->GetComponent<RectTransform>()->ScreenRect(), {0, 0, 1080, 1920});
}
