/*
 * Starts the real game scene and follows the remote default background to the image behind the
 * board. The first engine step starts the components and must leave the designer's sprite alone;
 * the step after the remote answer swaps it.
 */
#include <gtest/gtest.h>

#include "data/_DataInGame.h"
#include "data/_ThemeInGame.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "startup/GameScene.h"
#include "startup/GameSceneFixture.h"

using Status = platform::RemoteConfigPort::DependencyStatus;
using Outcome = platform::RemoteConfigPort::FetchOutcome;

namespace {
class ThemeSceneTest : public GameSceneFixture {};
}  // namespace

TEST_F(ThemeSceneTest, GameShowsTheRemoteDefaultBackGroundBehindTheBoard) {
    GameScene& scene = StartGame();
    auto& theme = scene.container().Resolve<_ThemeInGame>();
    // The remote answer below picks background 3, so the shipped catalogue has to reach that far.
    ASSERT_GE(theme.themeBackGround().themeBackGround.size(), 6u);

    platform::GameObject* backGround = scene.scene().Find(GameScene::kBackGroundName);
    ASSERT_NE(backGround, nullptr);
    ASSERT_EQ(backGround->childCount(), 1u);
    auto* image = backGround->GetChild(0)->GetComponent<platform::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_FALSE(image->raycastTarget()) << "taps go on to the board";
    // The canvas with the lower sorting order is drawn first, which keeps the background behind
    // the board.
    EXPECT_LT(backGround->GetComponent<platform::Canvas>()->sortingOrder(),
              scene.scene().Find(GameScene::kCanvasName)->GetComponent<platform::Canvas>()->sortingOrder());

    engine.Step(0);
    EXPECT_EQ(image->sprite(), theme.themeBackGround().themeBackGround[0].name()) << "the designer's, until the answer";
    // The values are set before the stages complete, so they are there when activation ends.
    services.remoteConfig.values = {{"set_background_default", "3"}};
    services.remoteConfig.CompleteFix(Status::Available);
    services.remoteConfig.CompleteFetch(Outcome::Success);
    services.remoteConfig.CompleteActivate();
    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(image->sprite(), theme.themeBackGround().themeBackGround[3].name());
    EXPECT_EQ(scene.container().Resolve<_DataInGame>().indexThemeBackGround(), 3);
}
