/*
 * Starts the game at chosen level numbers and checks the board that appears: shipped levels
 * against their pack entries, a generated level past the last pack, and the tutorials by tapping.
 * BoardScene runs the game, LevelOnScreen waits for the level to be set up, and the tests then
 * read the tubes or tap them.
 */
#include <gtest/gtest.h>

#include "board/BoardSceneFixture.h"
#include "board/_BallFacade.h"
#include "board/_LevelPackReader.h"
#include "board/_TubeEventOnMouse.h"
#include "board/_CreatorTube.h"

namespace {
// The one level on screen once its set-up has run.
platform::GameObject* LevelOnScreen(BoardScene& scene) {
    // The level is not there at once, so frames must run before the search. Finding none or
    // several gives null, which the callers assert on before using the level.
    scene.harness.StepFrames(3);
    const auto levels = scene.scene().FindObjectsOfType<_Level>();
    return levels.size() == 1 ? &levels[0]->gameObject() : nullptr;
}

std::vector<_IdOfBall> Colours(const _TubeFacade& tube) {
    std::vector<_IdOfBall> out;
    for (const auto& ball : tube.listBallCurrentTube()) out.push_back(ball->IdBall());
    return out;
}
}  // namespace

// Every shipped pack has 100 entries; level n is entry (n - 3) % 100 of pack (n - 3) / 100.
TEST(GameStartLevelTest, AShippedLevelLoadsByNumberAndStandsWhereTheLayoutPutsIt) {
    const _FileLevel fileLevel = *_FileLevel::Load(_FileLevel::AssetPath());
    // These numbers cover pack edges as well as middles. Level 3 is entry 0 of pack 0, 402 is
    // entry 99 of pack 3 (399 = 3 * 100 + 99), and 1002 is entry 99 of pack 9, the last one
    // shipped.
    for (int numLevel : {3, 57, 402, 666, 1002}) {
        SCOPED_TRACE(numLevel);
        BoardScene scene(numLevel);
        platform::GameObject* level = LevelOnScreen(scene);
        ASSERT_NE(level, nullptr);
        const _DataJsonLevel entry =
            _LevelPackReader::ReadListed(fileLevel, (numLevel - 3) / 100)->data.at((numLevel - 3) % 100);
        const auto tubes = BoardScene::Tubes(*level);
        ASSERT_EQ(tubes.size(), entry.dataTubeInLevels.size());
        EXPECT_EQ(scene.playerState().numMaxBallInTube(), entry.numMaxBallInTube);
        const auto places = _CreatorTube::GetListPosTube(entry.numMaxBallInTube, static_cast<int>(tubes.size()));
        for (size_t t = 0; t < tubes.size(); ++t) {
            EXPECT_EQ(tubes[t]->idTube(), static_cast<int>(t));
            // A place can be empty when the layout has no position for that tube, so this is
            // checked before it is dereferenced.
            ASSERT_TRUE(places[t]);
            EXPECT_NEAR(tubes[t]->transform().position().x, places[t]->x, 1e-4f) << "tube " << t;
            EXPECT_NEAR(tubes[t]->transform().position().y, places[t]->y, 1e-4f) << "tube " << t;
            std::vector<_IdOfBall> expected;
            for (const auto& ball : entry.dataTubeInLevels[t].dataBallInLevels) expected.push_back(ball.idOfBall);
            EXPECT_EQ(Colours(*tubes[t]), expected) << "tube " << t;
        }
    }
}

TEST(GameStartLevelTest, PastTheLastShippedLevelAReplayIsBuilt) {
    // Level 1003 would be entry 0 of pack 10, one past the shipped packs. The board is built at
    // run time, so only a minimum tube count is checked.
    BoardScene scene(1003);
    platform::GameObject* level = LevelOnScreen(scene);
    ASSERT_NE(level, nullptr);
    EXPECT_GE(BoardScene::Tubes(*level).size(), 3u);
}

TEST(GameStartLevelTest, AFirstLaunchOpensOnTheTutorialWhichTwoTapsWin) {
    BoardScene scene;
    platform::GameObject* level = LevelOnScreen(scene);
    ASSERT_NE(level, nullptr);
    const auto tubes = BoardScene::Tubes(*level);
    ASSERT_EQ(tubes.size(), 2u);
    // Taps go to the child that carries the mouse handler, not to the tube object itself.
    auto tap = [&](int t) {
        scene.harness.TapObject(tubes[t]->gameObject().GetComponentInChildren<_TubeEventOnMouse>()->gameObject());
    };
    // The first tap chooses tube 1 and the second moves its contents onto tube 0, which completes
    // it. An id of -1 then means that no tube is chosen.
    tap(1);
    EXPECT_EQ(scene.playerState().idTubeCurrentChoosing(), 1);
    tap(0);
    EXPECT_EQ(tubes[0]->GetStateTube(), _StateChooseTube::Complete);
    EXPECT_TRUE(tubes[1]->listBallCurrentTube().empty());
    EXPECT_EQ(scene.playerState().idTubeCurrentChoosing(), -1);
}

TEST(GameStartLevelTest, TutorialLevelsAreBoardsThatTakeTaps) {
    for (int numLevel : {1, 2}) {
        SCOPED_TRACE(numLevel);
        BoardScene scene(numLevel);
        platform::GameObject* level = LevelOnScreen(scene);
        ASSERT_NE(level, nullptr);
        const auto tubes = BoardScene::Tubes(*level);
        ASSERT_EQ(tubes.size(), numLevel == 1 ? 3u : 5u);
        // Lift the first tube's top ball and put it into the last (empty) tube.
        scene.harness.TapObject(tubes.front()->gameObject().GetComponentInChildren<_TubeEventOnMouse>()->gameObject());
        scene.harness.TapObject(tubes.back()->gameObject().GetComponentInChildren<_TubeEventOnMouse>()->gameObject());
        // Three balls left here and one in the last tube show that a single ball moved out of
        // four.
        EXPECT_EQ(tubes.front()->listBallCurrentTube().size(), 3u);
        EXPECT_EQ(tubes.back()->listBallCurrentTube().size(), 1u);
    }
}
