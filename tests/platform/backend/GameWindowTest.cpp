/*
 * Runs the engine against a real window object to check two things: a frame is drawn only when its
 * content changed, and mouse events reach the object under the pointer. Engine steps hand frames
 * to the window, which counts those it draws. Input goes the other way: PumpEvents moves SDL
 * events into the engine's input, and the next step turns them into taps.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "platform/backend/GameWindow.h"
#include "platform/engine/2d/BoxCollider2D.h"
#include "platform/engine/2d/Camera.h"
#include "platform/engine/2d/SpriteRenderer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"

using namespace platform;

namespace {

class CountTaps : public Component {
public:
    int taps = 0;
    void OnTap() override { ++taps; }
};

// The window on SDL's dummy video driver: a real SDL window and renderer without a display.
class GameWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before Open, since SDL reads it when its video part starts; the 0 keeps a
        // value already set in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        window = GameWindow::Open({});
        ASSERT_TRUE(window);
        GameObject* eye = engine.scene().CreateObject("camera");
        eye->set_tag(Camera::kMainCameraTag);
        // Half the view height: 9.6 units over 960 px make 100 px per unit, so the 0.64 box covers
        // x 238 to 302.
        eye->AddComponent<Camera>()->set_orthographicSize(4.8f);
        ball = engine.scene().CreateObject("ball");
        sprite = ball->AddComponent<SpriteRenderer>(Sprite("Art/Balls/Classic/Ball01.png", {64, 64}));
        ball->AddComponent<BoxCollider2D>(Vec2{0.64f, 0.64f});
        taps = ball->AddComponent<CountTaps>();
        engine.set_renderer(window.get());
    }
    // The window is declared after the engine and so destroyed before it; detaching first keeps
    // the engine from holding a dead pointer.
    void TearDown() override { engine.set_renderer(nullptr); }

    Engine engine;
    std::unique_ptr<GameWindow> window;
    GameObject* ball = nullptr;
    SpriteRenderer* sprite = nullptr;
    CountTaps* taps = nullptr;
};

TEST_F(GameWindowTest, AnUnchangedFrameIsNotDrawnAgain) {
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);
    engine.Step(1.0f / 60);
    EXPECT_EQ(window->framesDrawn(), 1);
    for (int i = 0; i < 10; ++i) engine.Step(1.0f / 60);
    EXPECT_EQ(window->framesDrawn(), 1) << "nothing moved";
    ball->transform().set_position({0.5f, 0, 0});
    engine.Step(1.0f / 60);
    EXPECT_EQ(window->framesDrawn(), 2);
    sprite->set_color({1, 1, 1, 0.5f});
    engine.Step(1.0f / 60);
    EXPECT_EQ(window->framesDrawn(), 3) << "a fade changes the frame too";
    engine.Step(1.0f / 60);
    EXPECT_EQ(window->framesDrawn(), 3);
}

TEST_F(GameWindowTest, AMousePressTapsWhatIsUnderIt) {
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 270;  // the screen's centre, where the ball stands
    press.button.y = 480;
    SDL_PushEvent(&press);
    // SDL_PushEvent copies the event, so the struct can be changed and pushed again.
    press.button.x = 20;  // off the ball
    SDL_PushEvent(&press);
    EXPECT_TRUE(window->PumpEvents(engine.input()));
    engine.Step(1.0f / 60);
    EXPECT_EQ(taps->taps, 1);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(window->PumpEvents(engine.input())) << "closing the window ends the loop";
}

}  // namespace
