/*
 * Checks which zoom factor is picked for a number of tubes and balls per tube, and what camera
 * size comes out of it. The fixture sets a 1080 by 2340 screen and a camera of size 8, and
 * building the class under test computes a fitted size from them. Each later resize multiplies
 * that kept size by the picked factor.
 */
#include <gtest/gtest.h>

#include "PresentationFixture.h"
#include "platform/engine/2d/Camera.h"
#include "presentation/_MainCameraInGame.h"

namespace {

class MainCameraZoomTest : public PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        platform::Screen::SetSize(1080, 2340);
        camera = scene.CreateObject("Main Camera")->AddComponent<platform::Camera>();
        camera->set_orthographicSize(8);
        // The two factors differ so that a case shows which one was picked, and the cases step
        // around the tube counts 10 and 14.
        units.unitDefault = 1.1f;
        units.unit1 = 1.3f;
        units.numTubeUnitDefautl = 10;
        units.numTubeUnit1 = 14;
    }

    platform::Camera* camera = nullptr;
    _DataUnitResizeCam units;
};

TEST_F(MainCameraZoomTest, PicksTheZoomOfTheLevelShape) {
    const _MainCameraInGame cameraInGame(*camera, units);
    struct Case {
        int numTube, maxNumBallInTube;
        float zoom;
    };
    // With three or four balls, 9 tubes give 1.1, 10 to 13 give 1.3 and 14 or more give 1.5. Five
    // balls stay at 1.3 from 4 tubes to 30, while six balls start at 1.3 and reach 1.5 at 14
    // tubes.
    const Case cases[] = {
        {8, 4, 1.1f},  {9, 3, 1.1f},  {10, 4, 1.3f}, {12, 4, 1.3f}, {13, 4, 1.3f}, {14, 4, 1.5f}, {16, 4, 1.5f},
        {4, 5, 1.3f},  {16, 5, 1.3f}, {30, 5, 1.3f}, {8, 6, 1.3f},  {13, 6, 1.3f}, {14, 6, 1.5f}, {20, 6, 1.5f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(cameraInGame.GetDeltaResizeCam(c.numTube, c.maxNumBallInTube), c.zoom)
            << c.numTube << " tubes of " << c.maxNumBallInTube;
}

TEST_F(MainCameraZoomTest, EachZoomStartsFromTheFittedSize) {
    _MainCameraInGame cameraInGame(*camera, units);
    // The factor equals 2340 / 1920, which makes the fitted size 9.75.
    const float fitted = 8 * 1.21875f;
    ASSERT_NEAR(cameraInGame.valueSizeCamResized(), fitted, 1e-4f);

    cameraInGame.ResizeCamWhenARowHasMoreThanSevenTube(16, 4);
    EXPECT_NEAR(camera->orthographicSize(), fitted * 1.5f, 1e-4f);
    // The same call again must still give 9.75 * 1.5 = 14.625. Starting from the current size
    // would give about 21.94.
    cameraInGame.ResizeCamWhenARowHasMoreThanSevenTube(16, 4);
    EXPECT_NEAR(camera->orthographicSize(), fitted * 1.5f, 1e-4f);
    cameraInGame.ResizeCamWhenARowHasMoreThanSevenTube(6, 4);
    EXPECT_NEAR(camera->orthographicSize(), fitted * 1.1f, 1e-4f);
}

// Once its camera is gone a resize changes nothing: not the fitted size it keeps, not another
// camera of the scene, even one tagged as the main camera (and no freed memory, which the sanitizer build checks).
TEST_F(MainCameraZoomTest, AGoneCameraIsLeftAlone) {
    _MainCameraInGame cameraInGame(*camera, units);
    const float fitted = cameraInGame.valueSizeCamResized();
    platform::GameObject* otherObject = scene.CreateObject("Other Camera");
    otherObject->set_tag(platform::Camera::kMainCameraTag);
    auto* other = otherObject->AddComponent<platform::Camera>();
    // Size 5 matches neither the fitted nor a zoomed size, so a resize that looked up the main
    // camera again would show here.
    other->set_orthographicSize(5);
    scene.Destroy(&camera->gameObject());
    Step(1);
    cameraInGame.ResizeCamWhenARowHasMoreThanSevenTube(16, 4);
    EXPECT_EQ(other->orthographicSize(), 5);
    EXPECT_EQ(cameraInGame.valueSizeCamResized(), fitted);
}

}  // namespace
