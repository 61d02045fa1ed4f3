/*
 * Starts the game's own scene on a 1536 by 2048 screen and checks the presentation classes as the
 * game wires them up. One test looks at the camera and canvas sizes after the first frame. The
 * other resolves sound and vibration from the scene's container and checks that they reach the
 * camera's child object and the vibration service.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/2d/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "presentation/_CanvasInGame.h"
#include "presentation/_MainCameraInGame.h"
#include "presentation/_SoundInGame.h"
#include "presentation/_VibratorInGame.h"
#include "startup/GameSceneFixture.h"

namespace {

// The game's own scene on a tablet-shaped screen.
class PresentationInGameSceneTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        // Set after the base SetUp but before a test calls StartGame, so the scene finds the
        // tablet size when it starts.
        platform::Screen::SetSize(1536, 2048);
    }
    void TearDown() override {
        GameSceneFixture::TearDown();
        platform::Screen::SetSize(savedWidth_, savedHeight_);
        platform::Screen::SetSafeArea(savedSafeArea_);
    }

private:
    // Taken at construction, before SetUp changes the screen.
    int savedWidth_ = platform::Screen::width();
    int savedHeight_ = platform::Screen::height();
    platform::Rect savedSafeArea_ = platform::Screen::safeArea();
};

TEST_F(PresentationInGameSceneTest, TheSceneFitsItsCameraAndCanvasWhenItStarts) {
    GameScene& game = StartGame();
    engine.Step(1.0f / 60);

    const platform::Camera* camera = platform::Camera::main(game.scene());
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 9.6f);
    EXPECT_TRUE(game.container().Resolve<_MainCameraInGame>().resizeCam.isPad);

    const _CanvasInGame& canvas = game.container().Resolve<_CanvasInGame>();
    // A match of 1 scales the canvas by height alone. The height is then 1920 units and the width
    // follows the screen's shape: 1920 * 1536 / 2048 = 1440.
    EXPECT_FLOAT_EQ(canvas.GetComponent<platform::CanvasScaler>()->matchWidthOrHeight(), 1);
    EXPECT_NEAR(canvas.widthCanvas(), 1440, 0.05f);
    EXPECT_NEAR(canvas.heightCanvas(), 1920, 0.05f);
}

TEST_F(PresentationInGameSceneTest, SoundAndVibrationAreServicesOfTheScene) {
    GameScene& game = StartGame();
    const platform::Camera* camera = platform::Camera::main(game.scene());
    ASSERT_NE(camera, nullptr);
    ASSERT_EQ(camera->gameObject().childCount(), 1u);

    // The result isn't needed. After this call the seven sources must be on the camera's single
    // child.
    game.container().Resolve<_SoundInGame>();
    EXPECT_EQ(camera->gameObject().GetChild(0)->GetComponents<platform::AudioSource>().size(), 7u);

    game.container().Resolve<_VibratorInGame>().VibratePeek();
    // Comparing the whole list also proves that a single vibration was sent.
    EXPECT_EQ(services.vibration.vibrations, std::vector<int>{100});
}

}  // namespace
