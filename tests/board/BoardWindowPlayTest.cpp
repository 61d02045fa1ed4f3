/*
 * Plays one move with mouse clicks that go through a window instead of the harness's own taps.
 * SetUp opens the window, makes it the engine's renderer and lets the level settle before
 * collecting its tubes. The test then clicks a filled and an empty tube and reads the outcome from
 * their ball lists.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "board/BoardSceneFixture.h"
#include "board/_BallFacade.h"
#include "board/_Level.h"
#include "platform/backend/GameWindow.h"
#include "platform/engine/2d/Camera.h"
#include "support/WindowMouse.h"

namespace {

// The game's scene in a real SDL window (on the dummy video driver), played with the mouse.
class BoardWindowPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads the variable when its video starts, so it is set before the window opens. The
        // final 0 keeps a driver already chosen in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        window = platform::GameWindow::Open({});
        ASSERT_TRUE(window);
        board.engine.set_renderer(window.get());
        board.harness.StepSeconds(1.5);
        const _Level* level = board.scene().FindObjectOfType<_Level>();
        ASSERT_TRUE(level);
        tubes = level->listTubeInLevel();
    }
    // The window is declared after the board and so is destroyed first; clearing the renderer
    // keeps the engine from holding a pointer to it.
    void TearDown() override { board.engine.set_renderer(nullptr); }

    // A left-button press on the tube as it shows on screen, read by the window.
    void Click(const _TubeFacade& tube) {
        const platform::Vec2 at =
            platform::Camera::main(board.scene())->WorldToScreenPoint(tube.transform().position()).xy();
        ASSERT_TRUE(ClickWindow(*window, board.engine.input(), at));
        // Each press gets its own frame, so the game handles the first click before the second
        // arrives.
        board.harness.StepFrame();
    }

    BoardScene board{3};
    std::unique_ptr<platform::GameWindow> window;
    std::vector<_TubeFacade*> tubes;
};

TEST_F(BoardWindowPlayTest, TwoClicksMoveABallIntoAnEmptyTube) {
    _TubeFacade* from = nullptr;
    _TubeFacade* to = nullptr;
    for (_TubeFacade* tube : tubes) {
        // An empty tube accepts any colour, so the first filled and the first empty tube make a
        // legal move without comparing balls.
        if (!from && !tube->listBallCurrentTube().empty()) from = tube;
        if (!to && tube->listBallCurrentTube().empty()) to = tube;
    }
    ASSERT_TRUE(from && to);
    const _BallFacade* top = from->listBallCurrentTube().back().get();
    const size_t before = from->listBallCurrentTube().size();

    Click(*from);
    Click(*to);
    board.harness.StepSeconds(2);
    EXPECT_EQ(from->listBallCurrentTube().size(), before - 1);
    ASSERT_EQ(to->listBallCurrentTube().size(), 1u);
    EXPECT_EQ(to->listBallCurrentTube().back().get(), top);
    EXPECT_GT(window->framesDrawn(), 1) << "the window showed the ball's flight";
}

}  // namespace
