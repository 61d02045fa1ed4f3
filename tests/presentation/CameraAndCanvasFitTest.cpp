/*
 * Fits the game camera and the canvas scaler once for each row of a table of screen shapes. Fit
 * sets the screen and its safe area first, builds the objects and steps one frame; the test then
 * compares what the components hold with the row. One row has an empty safe area, where the
 * starting values must stay as they were.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PresentationFixture.h"
#include "board/_UiInGamePlay.h"
#include "platform/core/Log.h"
#include "platform/engine/2d/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "presentation/_CanvasInGame.h"
#include "presentation/_MainCameraInGame.h"

using platform::Rect;
using platform::Screen;

namespace {

struct FitCase {
    const char* name;
    int screenWidth, screenHeight;
    Rect safeArea;
    float designerSize;
    float fittedSize;
    bool isPad;
    float canvasMatch;
    float canvasWidth = -1, canvasHeight = -1;  // -1: not checked
};

class CameraAndCanvasFitTest : public PresentationFixture, public ::testing::WithParamInterface<FitCase> {
protected:
    void Fit(const FitCase& c) {
        Screen::SetSize(c.screenWidth, c.screenHeight);
        Screen::SetSafeArea(c.safeArea);
        platform::GameObject* cameraObject = scene.CreateObject("Main Camera");
        cameraObject->set_tag(platform::Camera::kMainCameraTag);
        camera = cameraObject->AddComponent<platform::Camera>();
        camera->set_orthographicSize(c.designerSize);
        container.Bind<_MainCameraInGame>().WithArguments(std::ref(*camera), _DataUnitResizeCam{});
        // The display is only told the canvas scale here: switched off, it never starts.
        platform::GameObject* hud = scene.CreateObject("HUD");
        hud->SetActive(false);
        container.Bind<_UiInGamePlay>().FromInstance(*hud->AddComponent<_UiInGamePlay>());

        platform::GameObject* canvasObject = scene.CreateObject("Canvas");
        canvasObject->AddComponent<platform::Canvas>();
        scaler = canvasObject->AddComponent<platform::CanvasScaler>();
        scaler->set_referenceResolution({1080, 1920});
        // No fitted row expects this match, so a scaler left untouched shows up as a failure. The
        // row with the empty safe area expects exactly this value.
        scaler->set_matchWidthOrHeight(0.25f);
        // The container builds the canvas, so the camera and the display have to be bound before
        // this.
        canvas = container.InstantiateComponent<_CanvasInGame>(*canvasObject);
        Step(1);
    }

    platform::Camera* camera = nullptr;
    platform::CanvasScaler* scaler = nullptr;
    _CanvasInGame* canvas = nullptr;
};

TEST_P(CameraAndCanvasFitTest, FitsCameraAndCanvasToTheSafeArea) {
    const FitCase& c = GetParam();
    platform::Log::StartRecording();
    Fit(c);
    const bool skipped = platform::Log::RecordedContains("fit skipped");
    platform::Log::StopRecording();

    const _MainCameraInGame& cameraInGame = container.Resolve<_MainCameraInGame>();
    EXPECT_NEAR(camera->orthographicSize(), c.fittedSize, 1e-4f);
    EXPECT_FLOAT_EQ(cameraInGame.valueSizeCamResized(), camera->orthographicSize());
    EXPECT_EQ(cameraInGame.resizeCam.isPad, c.isPad);
    EXPECT_NEAR(scaler->matchWidthOrHeight(), c.canvasMatch, 1e-4f);
    if (c.canvasWidth >= 0) {
        EXPECT_NEAR(canvas->widthCanvas(), c.canvasWidth, 0.05f);
        EXPECT_NEAR(canvas->heightCanvas(), c.canvasHeight, 0.05f);
    }
    EXPECT_EQ(skipped, c.safeArea.width <= 0 || c.safeArea.height <= 0);

    // The board keeps its width: the visible half-width is the designer size x 0.5625 on every
    // shape but the tablet's, where it is 7.2.
    const bool wholeScreen = c.safeArea == Rect{0, 0, float(c.screenWidth), float(c.screenHeight)};
    // The notched row is left out because its size is fitted to 1080 x 2340 while the screen is
    // 1080 x 2400, and the two aspects differ.
    if (wholeScreen) {
        EXPECT_NEAR(camera->orthographicSize() * camera->aspect(), c.isPad ? 7.2f : c.designerSize * 0.5625f, 1e-4f);
    }
}

// The tall row has 2340 / 1080 = 2.1667 against 16 / 9 = 1.7778, a factor of 1.21875, so size 5
// becomes 6.09375; times 1080 / 2340 that is 2.8125 = 5 x 0.5625. The notched row expects the same
// size from its safe area. On the tablet 9.6 x 0.75 = 7.2 whatever the designer size, and at match
// 1 the canvas is 1920 high and 1920 x 0.75 = 1440 wide.
INSTANTIATE_TEST_SUITE_P(
    Shapes, CameraAndCanvasFitTest,
    ::testing::Values(
        FitCase{"Exactly9x16", 1080, 1920, {0, 0, 1080, 1920}, 5, 5, false, 0.5f, 1080, 1920},
        FitCase{"Tablet3x4", 1536, 2048, {0, 0, 1536, 2048}, 5, 9.6f, true, 1, 1440, 1920},
        FitCase{"TabletIgnoresDesignerSize", 1536, 2048, {0, 0, 1536, 2048}, 7, 9.6f, true, 1, 1440, 1920},
        FitCase{"Tall9x19_5", 1080, 2340, {0, 0, 1080, 2340}, 5, 5 * 1.21875f, false, 1080.0f / 2340 / 1.125f},
        FitCase{"WiderThan9x16", 1200, 1920, {0, 0, 1200, 1920}, 5, 4.5f, false, 1200.0f / 1920 / 1.125f},
        FitCase{"NotchedSafeArea", 1080, 2400, {0, 60, 1080, 2340}, 5, 5 * 1.21875f, false, 1080.0f / 2340 / 1.125f},
        FitCase{"MinimisedWindow", 1080, 1920, {0, 0, 0, 0}, 5, 5, false, 0.25f, 1080, 1920}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

}  // namespace
