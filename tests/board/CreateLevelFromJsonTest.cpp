/*
 * Builds levels from hand-made JSON entries and checks the tubes and balls that appear under a
 * fresh root object. Helpers turn short colour lists into entries and read the colours back from
 * the built tubes, so expectation and input have the same form. The cases cover placement,
 * building twice, a tube template without a ball holder, and a capacity that has no body height.
 */
#include <gtest/gtest.h>

#include "board/BoardSceneFixture.h"
#include "board/_BallFacade.h"
#include "platform/core/Log.h"

using platform::Vec3;

namespace {
// Numbers the balls from 40 upwards, so three balls get 40, 41 and 42. An index copied from the
// entry can then be told apart from a slot number, which starts at 0.
_DataTubeInLevel Tube(platform::Vec2 pos, std::vector<_IdOfBall> colours) {
    _DataTubeInLevel tube{pos, {}};
    for (size_t i = 0; i < colours.size(); ++i) tube.dataBallInLevels.push_back({colours[i], static_cast<int>(40 + i)});
    return tube;
}

// Reads the colours in list order, which is bottom first, the same order in which Tube takes them.
std::vector<_IdOfBall> Colours(const _TubeFacade& tube) {
    std::vector<_IdOfBall> out;
    for (const auto& ball : tube.listBallCurrentTube()) out.push_back(ball->IdBall());
    return out;
}

// Runs the builder inside a complete board scene, which supplies its services and templates. The
// root member is the one made by the latest Build, so a test that builds twice has to save the
// first root itself.
class CreateLevelFromJsonTest : public ::testing::Test {
protected:
    // Builds the entry under a new root the way the pack builder does and returns its tubes.
    std::vector<_TubeFacade*> Build(const _DataJsonLevel& entry, _CreateLevelFromJson& builder) {
        root = scene.scene().CreateObject("Level");
        // The lists are reset and the new root is set before CreateLevel, since the tubes are
        // created under that root.
        builder.InitList();
        builder.SetLevel(root);
        builder.CreateLevel(entry);
        return root->GetComponentsInChildren<_TubeFacade>();
    }

    BoardScene scene;
    platform::GameObject* root = nullptr;
};
}  // namespace

TEST_F(CreateLevelFromJsonTest, TubesStandAtTheirStoredPlacesWithTheirBallsBottomFirst) {
    // Capacity 5 is larger than any of the ball counts here (3, 0 and 1), so the slot count is
    // seen to come from the capacity and not from the balls.
    _DataJsonLevel entry{5,
                         {Tube({160, -230}, {_IdOfBall::Ball2, _IdOfBall::Ball2, _IdOfBall::Ball5}),
                          Tube({-80, 150}, {}),
                          Tube({-56, 33}, {_IdOfBall::Ball16})}};
    const auto tubes = Build(entry, scene.createLevelFromJson());
    ASSERT_EQ(tubes.size(), 3u);

    // Stored positions are divided in single precision, as the converter multiplied them.
    EXPECT_EQ(tubes[0]->transform().position(), Vec3(160.0f / 100.0f, -230.0f / 100.0f, 0));
    // Exact comparison works because 160 and 100 are exact floats and their quotient is rounded to
    // the nearest float, which is also what the literal 1.6f denotes.
    EXPECT_EQ(tubes[0]->transform().position(), Vec3(1.6f, -2.3f, 0));
    EXPECT_EQ(tubes[2]->transform().position(), Vec3(-0.56f, 0.33f, 0));
    for (const _TubeFacade* tube : tubes) {
        EXPECT_EQ(tube->gameObject().parent(), root);
        // Child 0 is the tube's body; its vertical scale for capacity five is 0.54.
        EXPECT_FLOAT_EQ(tube->gameObject().GetChild(0)->transform().localScale().y, 0.54f);
        EXPECT_EQ(tube->maxNumBallInTube(), 5);
        EXPECT_EQ(tube->listPosBall().size(), 5u);
    }
    EXPECT_EQ(Colours(*tubes[0]), (std::vector{_IdOfBall::Ball2, _IdOfBall::Ball2, _IdOfBall::Ball5}));
    EXPECT_TRUE(tubes[1]->listBallCurrentTube().empty());
    EXPECT_EQ(Colours(*tubes[2]), (std::vector{_IdOfBall::Ball16}));

    // Ball i stands on slot i, inside its tube's holder; the pack's numbering is copied.
    const auto& balls = tubes[0]->listBallCurrentTube();
    for (size_t i = 0; i < balls.size(); ++i) {
        EXPECT_EQ(balls[i]->transform().position().xy(), tubes[0]->listPosBall()[i]);
        EXPECT_EQ(balls[i]->gameObject().parent(), tubes[0]->parentListBall.get());
        EXPECT_EQ(balls[i]->indexBallInLevel(), static_cast<int>(40 + i));
    }
    // World y grows upwards, so index 0 is the lowest ball.
    EXPECT_LT(balls[0]->transform().position().y, balls[1]->transform().position().y);
}

TEST_F(CreateLevelFromJsonTest, EveryLevelGetsNewTubesAndBalls) {
    _DataJsonLevel entry{4, {Tube({-80, 0}, {_IdOfBall::Ball1}), Tube({80, 0}, {})}};
    const auto first = Build(entry, scene.createLevelFromJson());
    platform::GameObject* firstRoot = root;
    // Inactive tubes are what a reusing builder would pick up, so hiding them makes the comparison
    // below meaningful. The first root is not destroyed, which keeps the pointers in first usable.
    for (auto* tube : first) tube->gameObject().SetActive(false);  // hidden, as a won level is
    const auto second = Build(entry, scene.createLevelFromJson());
    ASSERT_EQ(second.size(), 2u);
    for (size_t i = 0; i < second.size(); ++i) {
        EXPECT_NE(second[i], first[i]);
        EXPECT_EQ(first[i]->gameObject().parent(), firstRoot);  // the hidden tubes were not taken
    }
}

TEST_F(CreateLevelFromJsonTest, TubeTemplateWithoutABallHolderGetsANewOne) {
    // Body is created first because the builder scales child 0. No holder is assigned, so
    // parentListBall starts out empty.
    const platform::Template bareTube{"Test/BareTube", [](platform::Scene& s, platform::GameObject* parent) {
                                          platform::GameObject* tube = s.CreateObject("BareTube", parent);
                                          s.CreateObject("Body", tube);
                                          tube->AddComponent<_TubeFacade>();
                                          return tube;
                                      }};
    // This builder gets the shipped ball template and the bare tube by pointer; bareTube is
    // declared earlier and therefore outlives it.
    _CreateLevelFromJson builder({&BoardScene::Template(_BoardTemplates::kPathBall), &bareTube});
    const auto tubes = Build({4, {Tube({100, 0}, {_IdOfBall::Ball3, _IdOfBall::Ball4})}}, builder);
    ASSERT_EQ(tubes.size(), 1u);
    platform::GameObject& tube = tubes[0]->gameObject();
    // The new holder is appended after Body, which leaves the body at index 0 and puts the holder
    // at index 1.
    ASSERT_EQ(tube.childCount(), 2u);
    EXPECT_EQ(tubes[0]->parentListBall.get(), tube.GetChild(1));
    EXPECT_EQ(Colours(*tubes[0]), (std::vector{_IdOfBall::Ball3, _IdOfBall::Ball4}));
}

TEST_F(CreateLevelFromJsonTest, UnsupportedCapacityLogsOncePerTubeAndBuildsFlatTubes) {
    platform::Log::StartRecording();
    // Seven balls per tube has no height set, so each of the two tubes logs one line and gets a
    // body scale of 0. The ball is still placed, as the last check shows.
    const auto tubes = Build({7, {Tube({-80, 0}, {_IdOfBall::Ball1}), Tube({80, 0}, {})}}, scene.createLevelFromJson());
    const auto lines = platform::Log::StopRecording();
    ASSERT_EQ(tubes.size(), 2u);
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& line : lines) EXPECT_NE(line.find("Value number max ball in the tube has not set yet"), std::string::npos);
    for (auto* tube : tubes) EXPECT_EQ(tube->gameObject().GetChild(0)->transform().localScale().y, 0.0f);
    EXPECT_EQ(tubes[0]->listBallCurrentTube().size(), 1u);
}
