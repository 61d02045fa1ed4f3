/*
 * Plays a level through a real window with simulated mouse clicks: one ball is moved, then the
 * undo button puts it back and uses up one free undo. The Click overloads turn a tube or a button
 * into a window point, send the click and step one frame so that the game handles it.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "board/HudFixture.h"
#include "platform/backend/GameWindow.h"
#include "platform/engine/2d/Camera.h"
#include "platform/engine/ui/RectTransform.h"
#include "support/WindowMouse.h"

namespace {
// The play screen in a real SDL window (on the dummy video driver), played with the mouse.
class HudWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be set before the window opens. The last argument 0 keeps a driver already chosen
        // in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        window = platform::GameWindow::Open({});
        ASSERT_TRUE(window);
        game.board.engine.set_renderer(window.get());
        game.board.harness.StepSeconds(1.5);
    }
    // The window is declared after the game and so is destroyed first; the engine must let go of
    // it before that.
    void TearDown() override { game.board.engine.set_renderer(nullptr); }

    void Click(platform::Vec2 at) {
        ASSERT_TRUE(ClickWindow(*window, game.board.engine.input(), at));
        game.board.harness.StepFrame();
    }
    void Click(const _TubeFacade& tube) {
        Click(platform::Camera::main(game.board.scene())->WorldToScreenPoint(tube.transform().position()).xy());
    }
    void Click(const char* button) {
        const platform::Rect rect = game.Find(button).GetComponent<platform::RectTransform>()->ScreenRect();
        Click({rect.x + rect.width / 2, rect.y + rect.height / 2});
    }

    HudScene game{3};
    std::unique_ptr<platform::GameWindow> window;
};

TEST_F(HudWindowTest, ClickingUndoTakesTheLastMoveBack) {
    const std::vector<size_t> start = game.BallCounts();
    _TubeFacade *from = nullptr, *to = nullptr;
    for (_TubeFacade* tube : game.tubes()) {
        if (!from && !tube->listBallCurrentTube().empty()) from = tube;
        if (!to && tube->listBallCurrentTube().empty()) to = tube;
    }
    ASSERT_TRUE(from && to);
    Click(*from);
    Click(*to);
    game.board.harness.StepSeconds(1);
    // Makes sure the move took place, since otherwise the undo check below could pass without
    // anything being undone.
    ASSERT_NE(game.BallCounts(), start);
    const int freeUndos = game.board.dataInGame().numUndo();

    Click("BtnUndo");
    game.board.harness.StepSeconds(1);
    EXPECT_EQ(game.BallCounts(), start);
    EXPECT_EQ(game.board.dataInGame().numUndo(), freeUndos - 1);
    EXPECT_EQ(game.Text("TextNumUndo"), std::to_string(freeUndos - 1));
}
}  // namespace
