#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/backend/HeadlessHarness.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "tools/physics/_Ball.h"
#include "tools/physics/_GameController.h"
#include "tools/physics/_PhysicsBoard.h"
#include "tools/physics/_Tube.h"
#include "tools/scenes/_ToolScenes.h"

namespace {
constexpr float kInsideTubeTop = 1.3f;     // every resting ball stands below this
constexpr float kInsideTubeBottom = -1.3f;

// The physics board in its own scene on the manual clock, dealt by a reset.
class PhysicsBoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Random::InitState(3);
        ASSERT_TRUE(_ToolScenes::Build(_ToolScenes::kPhysics, engine.scene()));  // dealt at once
        controller = _GameController::instance.get();
        ASSERT_TRUE(controller);
        harness.StepSeconds(2.0);
    }

    _Tube& Tube(int k) { return *controller->_listTube[k]; }
    _Ball& Ball(int index) { return *controller->_listBallInLevel[index]; }
    void Tap(int k) { harness.TapObject(Tube(k).gameObject()); }
    void PressReset() {
        const platform::Rect rect = engine.scene().Find("Button Reset")->GetComponent<platform::RectTransform>()->ScreenRect();
        harness.TapScreen({rect.x + rect.width / 2, rect.y + rect.height / 2});
    }
    int FirstTube(bool empty) {
        for (int k = 0; k < _PhysicsBoard::kTubeCount; ++k)
            if ((Tube(k).GetNumBallInTube() == 0) == empty) return k;
        return -1;
    }
    // Deals by hand: tube k receives the balls indices[k].
    void Deal(const std::vector<std::vector<int>>& indices) {
        for (int k = 0; k < _PhysicsBoard::kTubeCount; ++k) Tube(k).listIndexBall = indices[k];
        controller->ClearData();
        harness.StepSeconds(1.5);
    }

    static bool RestsIn(const _Ball& ball, const _Tube& tube) {
        const platform::Vec3 p = ball.transform().position();
        return std::abs(p.x - tube.transform().position().x) < 0.05f && p.y < kInsideTubeTop && p.y > kInsideTubeBottom &&
               std::abs(ball.rig2D()->velocity().y) < 0.01f;
    }

    platform::Engine engine;
    platform::HeadlessHarness harness{engine};
    _GameController* controller = nullptr;
};
}  // namespace

TEST_F(PhysicsBoardTest, ResetDealsFullTubesWithAtMostTwoEmptyAndTheBallsFallInto) {
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        int empty = 0;
        int balls = 0;
        for (int k = 0; k < _PhysicsBoard::kTubeCount; ++k) {
            const int count = Tube(k).GetNumBallInTube();
            EXPECT_TRUE(count == 0 || count == _PhysicsBoard::kMaxBallInTube) << "tube " << k << " holds " << count;
            empty += count == 0;
            balls += count;
            for (const auto& ball : Tube(k).listBall()) EXPECT_TRUE(RestsIn(*ball, Tube(k))) << "tube " << k;
        }
        EXPECT_LE(empty, 2);

        EXPECT_EQ(balls, _PhysicsBoard::kColourCount * _PhysicsBoard::kMaxBallInTube);
        PressReset();
        harness.StepSeconds(0.1);  // the tubes are emptied before the deal
        for (int k = 0; k < _PhysicsBoard::kTubeCount; ++k) EXPECT_EQ(Tube(k).GetNumBallInTube(), 0);
        harness.StepSeconds(2.0);
    }
}

// Lift, put back, a move into an empty tube, and taps ignored while a ball travels.
TEST_F(PhysicsBoardTest, TapsLiftDropBackAndMoveOnTheClock) {
    const int full = FirstTube(false);
    const int empty = FirstTube(true);
    ASSERT_GE(full, 0);
    ASSERT_GE(empty, 0);
    _Ball& top = *Tube(full).listBall().back();

    Tap(full);
    harness.StepSeconds(0.5);
    EXPECT_EQ(controller->_ballCurrentChoosing.get(), &top);
    EXPECT_NEAR(top.transform().position().y, Tube(full).posHeadTube().y, 0.01f);
    EXPECT_EQ(Tube(full).GetNumBallInTube(), _PhysicsBoard::kMaxBallInTube - 1);

    Tap(full);
    harness.StepSeconds(1.5);
    EXPECT_FALSE(controller->_ballCurrentChoosing);
    EXPECT_EQ(controller->_idTubeCurrentChossing, -1);
    EXPECT_EQ(Tube(full).listBall().back().get(), &top);
    EXPECT_TRUE(RestsIn(top, Tube(full)));

    Tap(full);
    harness.StepSeconds(0.5);
    Tap(empty);
    harness.StepFrame();
    EXPECT_TRUE(controller->isMovingBall);
    Tap(full);  // ignored: a ball is on its way
    harness.StepSeconds(2.0);
    EXPECT_FALSE(controller->isMovingBall);
    EXPECT_FALSE(controller->_ballCurrentChoosing);
    EXPECT_EQ(Tube(empty).GetNumBallInTube(), 1);
    EXPECT_EQ(Tube(full).GetNumBallInTube(), _PhysicsBoard::kMaxBallInTube - 1);
    EXPECT_TRUE(RestsIn(top, Tube(empty)));
}

// Balls are numbered colour by colour, four of each: the last move completes the board, and
// the win message shows a second later.
TEST_F(PhysicsBoardTest, LastMoveWinsAndTheWinShowsOneSecondLater) {
    Deal({{0, 1, 2, 3}, {4, 5, 6}, {8, 9, 10, 11}, {7}, {}});
    EXPECT_EQ(Tube(0).GetStateTube(), _StateTube::Complete);
    EXPECT_EQ(Tube(1).GetStateTube(), _StateTube::Choose);  // one colour, not full
    Tap(0);  // a complete tube takes no tap
    harness.StepFrame();
    EXPECT_FALSE(controller->_ballCurrentChoosing);

    Tap(3);
    harness.StepSeconds(0.5);
    Tap(1);
    harness.StepSeconds(0.9);
    EXPECT_EQ(Tube(1).GetStateTube(), _StateTube::Complete);
    EXPECT_FALSE(controller->_popupWin->activeSelf());
    harness.StepSeconds(0.2);
    EXPECT_TRUE(controller->_popupWin->activeSelf());
}

// A tube has five rest heights: a sixth ball is left where it was, with an error line.
TEST_F(PhysicsBoardTest, OnlyFiveBallsArePlacedInATube) {
    const platform::Vec3 before = Ball(5).transform().position();
    platform::Log::StartRecording();
    Deal({{0, 1, 2, 3, 4, 5}, {}, {}, {}, {}});
    EXPECT_TRUE(platform::Log::RecordedContains("only 5 have a rest height"));
    platform::Log::StopRecording();
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(Ball(i).transform().position().x, Tube(0).transform().position().x, 0.05f) << i;
    EXPECT_EQ(Ball(5).transform().position().x, before.x);
}

// A second press of Reset before the first deal ends starts over: one deal, each ball once.
TEST_F(PhysicsBoardTest, ASecondResetStopsTheFirst) {
    PressReset();
    harness.StepSeconds(0.1);
    PressReset();
    harness.StepSeconds(2.0);
    std::vector<int> dealt;
    for (int k = 0; k < _PhysicsBoard::kTubeCount; ++k) {
        const int count = Tube(k).GetNumBallInTube();
        EXPECT_TRUE(count == 0 || count == _PhysicsBoard::kMaxBallInTube) << "tube " << k << " holds " << count;
        dealt.insert(dealt.end(), Tube(k).listIndexBall.begin(), Tube(k).listIndexBall.end());
    }
    std::sort(dealt.begin(), dealt.end());
    std::vector<int> everyBall(_PhysicsBoard::kColourCount * _PhysicsBoard::kMaxBallInTube);
    std::iota(everyBall.begin(), everyBall.end(), 0);
    EXPECT_EQ(dealt, everyBall);
}

// Balls at rest in a tube touch their neighbours: a dealt stack, and a ball moved onto a
// tube that holds one ball already.
TEST_F(PhysicsBoardTest, StackedBallsRestTouching) {
    Deal({{0, 1, 2, 3}, {4}, {5, 6, 7}, {8, 9, 10, 11}, {}});
    Tap(2);
    harness.StepSeconds(0.5);
    Tap(1);
    harness.StepSeconds(2.0);
    ASSERT_EQ(Tube(1).GetNumBallInTube(), 2);
    const float diameter = 2 * _PhysicsBoard::kBallRadius;
    for (int k : {0, 1, 2, 3}) {
        const auto& balls = Tube(k).listBall();
        for (std::size_t i = 1; i < balls.size(); ++i) {
            const float gap = balls[i]->transform().position().y - balls[i - 1]->transform().position().y;
            EXPECT_NEAR(gap, diameter, 0.02f) << "tube " << k << " balls " << i - 1 << " and " << i;
        }
    }
}
