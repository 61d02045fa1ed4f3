/*
 * Plays real levels from the outside, through taps and the same actions the interface calls, and
 * checks the lists, events, sounds and popups that follow. LevelPlay wraps a board scene on a
 * manual clock: time passes only when a test steps the harness, so delays can be checked on both
 * sides of their due moment. Solutions come from the proof files, and tests on undo and reset
 * compare ball lists taken before and after. A test that counts completion sounds has to create
 * ResourcesWithCompletionSound before LevelPlay, so that the changed resource root is in place
 * while the level runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "board/BoardSceneFixture.h"
#include "board/LevelProof.h"
#include "board/_BallFacade.h"
#include "board/_TubeEventOnMouse.h"
#include "board/_UiInGamePlay.h"
#include "board/_UndoInGamePlay.h"
#include "data/_ThemeInGame.h"
#include "platform/engine/AssetRoot.h"
#include "popups/_PopupInGame.h"
#include "tools/content/_LevelProofFile.h"

namespace {
using Lists = std::vector<std::vector<_BallFacade*>>;

// The packaged resources with a completion sound file, for as long as it lives: the game's sound
// files are not shipped yet, and a sound without a file is silent.
struct ResourcesWithCompletionSound {
    ResourcesWithCompletionSound() {
        std::filesystem::create_directory(folder / "Sounds");
        TempFolder::WriteText(folder / "Sounds/CompleteLevel.wav", "");
        // The temporary root replaces the whole resource folder, so the levels are linked in to
        // stay readable.
        std::filesystem::create_directory_symlink(previousRoot / "Levels", folder / "Levels");
        platform::Resources::Default().SetRoot(folder.path());
    }
    // The body runs before the members are destroyed, so the old root is back before the temporary
    // folder goes.
    ~ResourcesWithCompletionSound() { platform::Resources::Default().SetRoot(previousRoot); }

    TempFolder folder;
    // Initialised before the constructor body changes the root, so it holds the value to restore.
    std::filesystem::path previousRoot = platform::Resources::Default().root();
};

// A level of the game on the manual clock, set up and ready for taps.
struct LevelPlay {
    explicit LevelPlay(int numLevel) : scene(numLevel) {
        // The level sets itself up during the first frames, so they have to pass before it is
        // looked up and tapped.
        scene.harness.StepFrames(3);
        const auto levels = scene.scene().FindObjectsOfType<_Level>();
        EXPECT_EQ(levels.size(), 1u);
        // A failed EXPECT cannot stop a constructor, so the pointer is left null for the test to
        // check.
        level = levels.empty() ? nullptr : levels[0];
    }

    const std::vector<_TubeFacade*>& tubes() const { return level->listTubeInLevel(); }
    // Finds a tube by its id, the added one included. The id is not always the place in tubes(),
    // since an added tube need not stand last.
    _TubeFacade& TubeById(int idTube) const { return level->GetTubeWhenHaveTubeAdd(idTube); }
    void TapTube(_TubeFacade& tube) {
        scene.harness.TapObject(tube.gameObject().GetComponentInChildren<_TubeEventOnMouse>()->gameObject());
    }
    // The first tap lifts the top ball and the second drops it. Tapping the same tube twice puts
    // the ball back.
    void Move(int fromId, int toId) {
        TapTube(TubeById(fromId));
        TapTube(TubeById(toId));
    }
    void Play(const std::vector<_LevelMove>& moves) {
        for (const _LevelMove& move : moves) Move(move.from, move.to);
    }
    void AddTube() {
        scene.container().Resolve<_UiInGamePlay>().actionAddTube()();
        // The tube may appear some frames after the request, so callers can rely on it only after
        // these steps.
        scene.harness.StepFrames(5);
    }
    // The getter returns the stored action, and the second pair of parentheses runs it, as for the
    // other actions here.
    void Undo() { undo().doActionUndo()(); }
    _UndoInGamePlay& undo() { return scene.container().Resolve<_UndoInGamePlay>(); }
    const std::vector<_TypePopup>& popups() { return scene.container().Resolve<_PopupInGame>().listPopupRequested(); }
    int Events(const char* name) const { return scene.services.analytics.Count(name); }
    int CompletionSounds() const {
        return static_cast<int>(std::count_if(scene.services.audio.plays().begin(), scene.services.audio.plays().end(),
                                              [](const auto& play) {
                                                  return play.path.find("CompleteLevel") != std::string::npos;
                                              }));
    }
    // Each tube's ball list, by idTube order of the level's own tubes.
    Lists ListsOf(const std::vector<_TubeFacade*>& listTube) const {
        Lists lists;
        for (const _TubeFacade* tube : listTube) {
            lists.emplace_back();
            for (const auto& ball : tube->listBallCurrentTube()) lists.back().push_back(ball.get());
        }
        return lists;
    }
    // A random move the tap rules take: a ball onto an empty tube or onto its own colour.
    bool RandomLegalMove(std::mt19937& random) {
        // Collects pairs of tube ids, since Move looks tubes up by id.
        std::vector<std::pair<int, int>> legal;
        const int capacity = scene.playerState().numMaxBallInTube();
        for (const _TubeFacade* from : tubes())
            for (const _TubeFacade* to : tubes()) {
                const auto& source = from->listBallCurrentTube();
                const auto& target = to->listBallCurrentTube();
                // The source must hold a ball before back() is read below. A target at capacity is
                // skipped even when the colours match.
                if (from == to || source.empty() || static_cast<int>(target.size()) >= capacity) continue;
                if (target.empty() || target.back()->IdBall() == source.back()->IdBall())
                    legal.emplace_back(from->idTube(), to->idTube());
            }
        // Must come before the draw: with no entries, size() - 1 would wrap round to a huge upper
        // bound. The false result lets callers count only moves really made.
        if (legal.empty()) return false;
        const auto [fromId, toId] = legal[std::uniform_int_distribution<size_t>(0, legal.size() - 1)(random)];
        Move(fromId, toId);
        return true;
    }

    BoardScene scene;
    // Owned by the scene, so it dangles once a test destroys the level.
    _Level* level = nullptr;
};
}  // namespace

TEST(LevelTest, SetUpNumbersTheBallsInTubeOrderAndAppliesTheCurrentThemes) {
    // The scene is built directly because LevelPlay steps frames in its constructor, and the
    // themes have to be chosen before the level sets itself up.
    BoardScene scene(57);
    std::vector<_ThemeBall> themeBalls(2);
    // Colours count from 0 in the sprite names, so Ball3 should show ball1_2. Theme 0 stays
    // without sprites, so using the wrong theme would be noticed.
    for (int colour = 0; colour < 16; ++colour)
        themeBalls[1].themeBall.emplace_back("ball1_" + std::to_string(colour), platform::Vec2{100, 100});
    themeBalls[1].idThemeBall = 1;
    _ThemeTube themeTube;
    themeTube.themeTube = {platform::Sprite("tube0", {100, 300}), platform::Sprite("tube1", {100, 300})};
    scene.container().Resolve<_ThemeInGame>().SetDesignerData(themeBalls, themeTube, _ThemeBackGround{});
    scene.dataInGame().set_indexThemeBall(1);
    scene.dataInGame().set_indexThemeTube(1);
    scene.harness.StepFrames(3);
    _Level& level = *scene.scene().FindObjectsOfType<_Level>().at(0);

    // Runs on across the tubes instead of starting over: after a first tube of four balls, the
    // next tube's first ball has index 4.
    size_t next = 0;
    for (size_t t = 0; t < level.listTubeInLevel().size(); ++t) {
        _TubeFacade& tube = *level.listTubeInLevel()[t];
        EXPECT_EQ(tube.idTube(), static_cast<int>(t));
        EXPECT_EQ(tube.spriteTube()->sprite().name(), "tube1");
        for (const auto& ball : tube.listBallCurrentTube()) {
            ASSERT_LT(next, level.listBallInLevel().size());
            EXPECT_EQ(level.listBallInLevel()[next], ball.get());
            EXPECT_EQ(ball->indexBallInLevel(), static_cast<int>(next));
            EXPECT_EQ(ball->spriteBall()->sprite().name(), "ball1_" + std::to_string(static_cast<int>(ball->IdBall())));
            ++next;
        }
    }
    // Catches balls in the level's list that lie in no tube.
    EXPECT_EQ(next, level.listBallInLevel().size());
}

TEST(LevelTest, ShippedLevelsArePlayedToTheirEndThroughTheTapRules) {
    // Spread over several proof files and including last entries: level 1002 is entry 99 of
    // level900_999.
    for (int numLevel : {3, 4, 60, 150, 402, 777, 1002}) {
        SCOPED_TRACE(numLevel);
        LevelPlay play(numLevel);
        ASSERT_NE(play.level, nullptr);
        const std::vector<_LevelMove> moves = ProofOf(numLevel);
        ASSERT_FALSE(moves.empty());
        // The last move is held back to show that the level is not won one move early.
        play.Play({moves.begin(), moves.end() - 1});
        EXPECT_FALSE(play.level->isLevelWon());
        play.Play({moves.back()});
        EXPECT_TRUE(play.level->isLevelWon());
        // Just past the one second after which the popup opens and the board is hidden.
        play.scene.harness.StepSeconds(1.1);
        EXPECT_EQ(play.popups(), std::vector<_TypePopup>{_TypePopup::LevelComplete});
        for (const _TubeFacade* tube : play.tubes()) EXPECT_FALSE(tube->gameObject().activeSelf());
    }
}

TEST(LevelTest, LevelEndLogsAtOnceSoundsAtHalfASecondAndOpensThePopupAtOneSecond) {
    ResourcesWithCompletionSound resources;
    LevelPlay play(12);
    play.Play(ProofOf(12));
    EXPECT_EQ(play.Events("level_end"), 1);
    EXPECT_EQ(play.Events("level_play_time"), 1);
    EXPECT_EQ(play.CompletionSounds(), 0);
    // The steps add up to 0.45, 0.55, 0.95 and 1.05 seconds after the win, so the sound at 0.5 and
    // the popup at 1 are each checked shortly before and shortly after.
    play.scene.harness.StepSeconds(0.45);
    EXPECT_EQ(play.CompletionSounds(), 0);
    play.scene.harness.StepSeconds(0.1);
    EXPECT_EQ(play.CompletionSounds(), 1);
    play.scene.harness.StepSeconds(0.4);
    EXPECT_TRUE(play.popups().empty());
    EXPECT_TRUE(play.tubes().front()->gameObject().activeSelf());
    play.scene.harness.StepSeconds(0.1);
    EXPECT_EQ(play.popups(), std::vector<_TypePopup>{_TypePopup::LevelComplete});
    for (const _TubeFacade* tube : play.tubes()) {
        EXPECT_FALSE(tube->gameObject().activeSelf());
        for (const auto& ball : tube->listBallCurrentTube()) EXPECT_FALSE(ball->gameObject().activeSelf());
    }
}

TEST(LevelTest, UndoingAndCompletingAgainDuringTheLevelEndEndsTheLevelOnce) {
    ResourcesWithCompletionSound resources;
    LevelPlay play(5);
    const std::vector<_LevelMove> moves = ProofOf(5);
    play.Play(moves);
    // The win is 0.3 seconds old, so neither sound nor popup has come yet and the level end is
    // still under way.
    play.scene.harness.StepSeconds(0.3);
    play.Undo();
    // Shows that the undo took effect, so the next move really completes the level a second time.
    EXPECT_FALSE(play.TubeById(moves.back().from).listBallCurrentTube().empty());
    play.Play({moves.back()});
    play.scene.harness.StepSeconds(2);
    EXPECT_EQ(play.Events("level_end"), 1);
    EXPECT_EQ(play.CompletionSounds(), 1);
    EXPECT_EQ(play.popups().size(), 1u);
}

TEST(LevelTest, UndoingEveryRandomMoveGivesBackTheStartingLists) {
    for (bool addTubeMidway : {false, true}) {
        SCOPED_TRACE(addTubeMidway);
        // Fixed seeds make a failing run repeatable.
        std::mt19937 random(addTubeMidway ? 11 : 7);
        LevelPlay play(402);
        const std::vector<_TubeFacade*> startTubes = play.tubes();
        const Lists start = play.ListsOf(startTubes);
        int made = 0;
        for (int i = 0; i < 40; ++i) {
            if (addTubeMidway && i == 20) play.AddTube();
            // The bool adds 1 for a move made and 0 when no legal move was left.
            made += play.RandomLegalMove(random);
            play.scene.harness.StepFrame();
        }
        // Adding the tube is not a step of its own: the count equals the moves alone.
        EXPECT_EQ(static_cast<int>(play.undo().numStepUndo()), made);
        if (addTubeMidway) {
            ASSERT_EQ(play.tubes().size(), startTubes.size() + 1);
        }
        while (play.undo().IsUndo()) play.Undo();
        // The lists are right as soon as the undos return, while the balls may still be
        // travelling. Their positions are therefore compared only after more time has passed.
        EXPECT_EQ(play.ListsOf(startTubes), start);
        if (addTubeMidway) {
            EXPECT_TRUE(play.level->tubeAdd()->GetComponent<_TubeFacade>()->listBallCurrentTube().empty());
        }
        play.scene.harness.StepSeconds(2);  // the balls' way back ends on their starting slots
        for (size_t t = 0; t < startTubes.size(); ++t)
            for (size_t b = 0; b < start[t].size(); ++b) {
                const platform::Vec2 slot = startTubes[t]->listPosBall()[b];
                EXPECT_NEAR(start[t][b]->transform().position().x, slot.x, 1e-3f);
                EXPECT_NEAR(start[t][b]->transform().position().y, slot.y, 1e-3f);
            }
    }
}

TEST(LevelTest, TheExtraTubeGoesAndItsBallsGoHomeOnResetAndComesBackEmptyWhereItWas) {
    LevelPlay play(402);
    const std::vector<_TubeFacade*> startTubes = play.tubes();
    const Lists start = play.ListsOf(startTubes);
    play.AddTube();
    _TubeFacade* tubeAdd = play.level->tubeAdd()->GetComponent<_TubeFacade>();
    // Remembers the place in the list, to be compared after the tube has been hidden and shown
    // again.
    const auto positionAdded = std::find(play.tubes().begin(), play.tubes().end(), tubeAdd) - play.tubes().begin();
    // The starting tubes have ids from 0, so their count is the next free one: with ids 0 to 4,
    // the added tube gets 5.
    EXPECT_EQ(tubeAdd->idTube(), static_cast<int>(startTubes.size()));
    play.Move(0, tubeAdd->idTube());
    for (_TubeFacade* tube : startTubes)  // a second ball of the same colour, when one is on top
        if (!tube->listBallCurrentTube().empty() &&
            tube->listBallCurrentTube().back()->IdBall() == tubeAdd->listBallCurrentTube().back()->IdBall()) {
            play.Move(tube->idTube(), tubeAdd->idTube());
            break;
        }
    ASSERT_FALSE(tubeAdd->listBallCurrentTube().empty());

    // The recorded steps are dropped along with the reset, since they describe moves that no
    // longer hold once the balls are home.
    play.undo().ResetDataUndo();
    play.scene.playerState().actionResetLevel()();
    EXPECT_EQ(play.tubes(), startTubes);
    EXPECT_FALSE(tubeAdd->gameObject().activeSelf());
    EXPECT_EQ(play.ListsOf(startTubes), start);

    play.AddTube();
    // The hidden tube object is used again instead of a second one being made.
    EXPECT_EQ(play.level->tubeAdd(), &tubeAdd->gameObject());
    EXPECT_TRUE(tubeAdd->gameObject().activeSelf());
    EXPECT_TRUE(tubeAdd->listBallCurrentTube().empty());
    EXPECT_EQ(std::find(play.tubes().begin(), play.tubes().end(), tubeAdd) - play.tubes().begin(), positionAdded);
    play.AddTube();  // shown already: nothing changes
    EXPECT_EQ(play.tubes().size(), startTubes.size() + 1);
}

TEST(LevelTest, AddingTheExtraTubeWithABallLiftedDropsItBackFirstAndRequestsMeanwhileAddNothing) {
    LevelPlay play(402);
    const size_t count = play.tubes().size();
    play.TapTube(*play.tubes()[0]);
    ASSERT_NE(play.scene.playerState().ballCurrentChoosing(), nullptr);
    const auto& addTube = play.scene.container().Resolve<_UiInGamePlay>().actionAddTube();
    // Letting go of the ball is immediate, but the tube comes later: it is still absent after 0.15
    // seconds and present after 0.45.
    addTube();
    EXPECT_EQ(play.scene.playerState().ballCurrentChoosing(), nullptr);
    addTube();
    play.TapTube(*play.tubes()[1]);
    addTube();
    play.scene.harness.StepSeconds(0.15);
    EXPECT_EQ(play.level->tubeAdd(), nullptr);
    play.scene.harness.StepSeconds(0.3);
    EXPECT_NE(play.level->tubeAdd(), nullptr);
    EXPECT_EQ(play.tubes().size(), count + 1);
    // Counting components under the level also finds tubes that were created but never entered in
    // the list.
    EXPECT_EQ(play.level->gameObject().GetComponentsInChildren<_TubeFacade>().size(), count + 1);
}

TEST(LevelTest, UndoWithABallLiftedOrAnEmptyStackDoesNothing) {
    LevelPlay play(402);
    // Nothing has been moved yet, so this is the undo on an empty stack.
    play.Undo();
    const std::vector<_LevelMove> moves = ProofOf(402);
    play.Move(moves[0].from, moves[0].to);
    const Lists afterMove = play.ListsOf(play.tubes());
    // List places and ids agree here because no tube was added, so a proof's tube id can serve as
    // an index.
    play.TapTube(*play.tubes()[moves[1].from]);
    play.Undo();
    // The step is kept while a ball is lifted, so it can still be undone later.
    EXPECT_EQ(play.undo().numStepUndo(), 1u);
    play.TapTube(*play.tubes()[moves[1].from]);  // put back
    EXPECT_EQ(play.ListsOf(play.tubes()), afterMove);
}

TEST(LevelTest, ResetAfterAWinArmsTheWinCheckAgainAndDropsThePendingLevelEnd) {
    LevelPlay play(3);
    const std::vector<_LevelMove> moves = ProofOf(3);
    play.Play(moves);
    // No time has passed since the win, so its popup is still pending when the reset comes.
    play.undo().ResetDataUndo();
    play.scene.playerState().actionResetLevel()();
    EXPECT_FALSE(play.level->isLevelWon());
    // Long enough for the first win's popup to have opened, had it not been dropped.
    play.scene.harness.StepSeconds(1.5);
    EXPECT_TRUE(play.popups().empty());
    play.Play(moves);
    play.scene.harness.StepSeconds(1.1);
    EXPECT_EQ(play.popups().size(), 1u);
    // Both wins are logged, because the event is sent at the moment of winning and the reset makes
    // the second one count as new.
    EXPECT_EQ(play.Events("level_end"), 2);
}

TEST(LevelTest, HandlersOfADestroyedLevelDoNothing) {
    LevelPlay play(402);
    // Leaves a step on the undo stack, so the later Undo has something to act on and does not stop
    // at an empty stack.
    play.Move(ProofOf(402)[0].from, ProofOf(402)[0].to);
    play.scene.scene().Destroy(&play.level->gameObject());
    // Lets the destruction take effect before the actions are called. From here on play.level must
    // not be used.
    play.scene.harness.StepFrame();
    play.Undo();
    play.scene.playerState().actionCheckCompleteLevel()();
    play.scene.playerState().actionResetLevel()();
    _UiInGamePlay& ui = play.scene.container().Resolve<_UiInGamePlay>();
    ui.actionAddTube()();
    ui.actionDisableAllTubeAndBall()();
    ui.actionResizeCamWhenReplay()();
    play.scene.container().Resolve<_ThemeInGame>().DoActionChangeThemeBall(_ThemeBall{});
    play.scene.harness.StepSeconds(1);
    EXPECT_TRUE(play.popups().empty());
}
