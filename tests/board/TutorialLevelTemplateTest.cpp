/*
 * Follows the tutorial boards from their data to the screen. Loaded boards are compared with the
 * built-in ones, which also serve as the fallback for unusable files; a board model and a solver
 * then show that the levels can be won. The last two tests build the real scene and check the
 * first level's ids, slots and scale, and that taps work straight away. Where the log matters,
 * recording starts before the load and stops after it, because stopping is what hands back the
 * lines.
 */
#include <gtest/gtest.h>

#include "board/BoardSceneFixture.h"
#include "board/_BallFacade.h"
#include "board/_TubeEventOnMouse.h"
#include "board/_UndoInGamePlay.h"
#include "board/templates/_DataLevelTutorial.h"
#include "platform/core/Log.h"
#include "platform/save/TempFolder.h"
#include "tools/content/_LevelBoard.h"
#include "tools/content/_LevelSolver.h"

TEST(TutorialLevelTemplateTest, ShippedBoardsLoadCleanAndMatchTheBuiltInOnes) {
    platform::Log::StartRecording();
    for (int numLevel = 0; numLevel < _DataLevelTutorial::kCount; ++numLevel)
        EXPECT_EQ(_DataLevelTutorial::Load(numLevel), _DataLevelTutorial::BuiltIn(numLevel)) << numLevel;
    // A failed load would also return the built-in board, so equality alone proves little; the
    // empty log shows that no fallback happened.
    EXPECT_TRUE(platform::Log::StopRecording().empty());
}

TEST(TutorialLevelTemplateTest, LevelZeroIsWonWithTwoTapsAndTheOthersArePlayable) {
    const _DataJsonLevel first = _DataLevelTutorial::BuiltIn(0);
    ASSERT_EQ(first.dataTubeInLevels.size(), 2u);
    const auto& full = first.dataTubeInLevels[0].dataBallInLevels;
    const auto& single = first.dataTubeInLevels[1].dataBallInLevels;
    ASSERT_EQ(full.size(), 3u);
    ASSERT_EQ(single.size(), 1u);
    // Three balls of one colour in the first tube and a fourth in the second: moving from tube 1
    // to tube 0 completes the set and wins.
    for (const auto& ball : full) EXPECT_EQ(ball.idOfBall, single[0].idOfBall);
    _LevelBoard board = _LevelBoard::FromLevel(first);
    EXPECT_FALSE(board.IsWon());
    ASSERT_TRUE(board.Move({1, 0}));
    EXPECT_TRUE(board.IsWon());

    for (int numLevel = 1; numLevel < _DataLevelTutorial::kCount; ++numLevel) {
        const _LevelBoard later = _LevelBoard::FromLevel(_DataLevelTutorial::BuiltIn(numLevel));
        EXPECT_FALSE(later.IsWon()) << numLevel;
        // Not being won yet is not enough, since a board could also be a dead end; the solver has
        // to find a way through.
        EXPECT_EQ(_LevelSolver().Solve(later).status, _LevelSolution::Status::Solved) << numLevel;
    }
}

TEST(TutorialLevelTemplateTest, ABoardThatCannotBePlayedFallsBackToTheBuiltInOne) {
    TempFolder folder;
    struct Case {
        const char* what;
        const char* text;
        const char* logged;
    };
    // Each row pairs an unusable text with a fragment the log line must contain, so a rejection
    // for a different reason fails the test. Colour ids count from zero, which makes 16 the first
    // value past Ball16.
    const Case cases[] = {
        {"not JSON", "{", "not JSON"},
        {"a missing member", R"({"numMaxBallInTube": 4})", "dataTubeInLevels"},
        {"another capacity", R"({"numMaxBallInTube": 5, "dataTubeInLevels": [{"posTube": {"x": 0, "y": 0}, "dataBallInLevels": []}]})",
         "numMaxBallInTube"},
        {"no tube", R"({"numMaxBallInTube": 4, "dataTubeInLevels": []})", "holds no tube"},
        {"a colour past Ball16",
         R"({"numMaxBallInTube": 4, "dataTubeInLevels": [{"posTube": {"x": 0, "y": 0}, "dataBallInLevels": [{"idOfBall": 16, "indexInListBallInLevel": 0}]}]})",
         "idOfBall"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto file = folder / "Level_0.json";
        TempFolder::WriteText(file, c.text);
        platform::Log::StartRecording();
        // The file is named for level 0 but level 1 is asked for, which shows that the argument,
        // not the file name, picks the fallback.
        EXPECT_EQ(_DataLevelTutorial::Load(file, 1), _DataLevelTutorial::BuiltIn(1));
        const auto lines = platform::Log::StopRecording();
        // One problem gives one line, holding both the file's path and the reason.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(file.string()), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
    }
}

TEST(TutorialLevelTemplateTest, FirstTutorialLevelIsSetUpAndLaidOut) {
    BoardScene scene;
    scene.dataInGame().set_numCurrentLevel(0);
    platform::GameObject* level = scene.creatorLevel().CreateLevelTutorial();
    ASSERT_NE(level, nullptr);
    // Gives the new level's components a few frames to start before the layout is read.
    scene.harness.StepFrames(3);

    const auto tubes = BoardScene::Tubes(*level);
    ASSERT_EQ(tubes.size(), 2u);
    const float xs[] = {-0.8f, 0.8f};
    // Runs on across tubes: the first holds balls 0 to 2 and the second holds ball 3.
    int nextIndex = 0;
    for (int t = 0; t < 2; ++t) {
        EXPECT_EQ(tubes[t]->idTube(), t);
        EXPECT_EQ(tubes[t]->maxNumBallInTube(), 4);
        EXPECT_NEAR(tubes[t]->transform().position().x, xs[t], 1e-5f);
        EXPECT_FLOAT_EQ(tubes[t]->gameObject().GetChild(0)->transform().localScale().y, 0.44f);
        const auto& balls = tubes[t]->listBallCurrentTube();
        for (size_t i = 0; i < balls.size(); ++i) {
            EXPECT_EQ(balls[i]->IdBall(), _IdOfBall::Ball1);
            EXPECT_EQ(balls[i]->indexBallInLevel(), nextIndex++);
            const platform::Vec2 at = balls[i]->transform().position().xy();
            EXPECT_NEAR(at.x, tubes[t]->listPosBall()[i].x, 1e-5f);
            EXPECT_NEAR(at.y, tubes[t]->listPosBall()[i].y, 1e-5f);
        }
    }
    EXPECT_EQ(tubes[0]->listBallCurrentTube().size(), 3u);
    EXPECT_EQ(tubes[1]->listBallCurrentTube().size(), 1u);
}

// The level controller numbers the tubes when it starts, but taps reach them in the frame before.
TEST(TutorialLevelTemplateTest, TapsInTheFirstFrameReachTheTubesTheyAreOn) {
    BoardScene scene;
    const auto levels = scene.scene().FindObjectsOfType<_Level>();
    ASSERT_EQ(levels.size(), 1u);
    const auto tubes = levels[0]->gameObject().GetComponentsInChildren<_TubeFacade>();
    ASSERT_EQ(tubes.size(), 2u);
    // This test has stepped no frame yet. The ids must already differ, because the selection below
    // is checked by id.
    EXPECT_EQ(tubes[0]->idTube(), 0);
    EXPECT_EQ(tubes[1]->idTube(), 1);
    auto tap = [&](int t) {
        scene.harness.TapObject(tubes[t]->gameObject().GetComponentInChildren<_TubeEventOnMouse>()->gameObject());
    };
    tap(1);
    EXPECT_EQ(scene.playerState().idTubeCurrentChoosing(), 1);
    tap(0);
    // Three balls plus the moved one; a tap credited to the wrong tube would leave 3 and 1.
    EXPECT_EQ(tubes[0]->listBallCurrentTube().size(), 4u);
    EXPECT_TRUE(tubes[1]->listBallCurrentTube().empty());
    EXPECT_EQ(scene.container().Resolve<_UndoInGamePlay>().numStepUndo(), 1u);
}
