#include <gtest/gtest.h>

#include <numeric>

#include "board/HudFixture.h"
#include "board/_Tutorial.h"
#include "popups/_ButtonMainSelectLevel.h"
#include "popups/_ContentMainTabLevel.h"
#include "platform/engine/ui/ScrollSnap.h"
#include "popups/_PopupChooseLevel.h"
#include "support/FindNamed.h"

namespace {
// A pack level with its heads-up display, where the player picks a level in level select by taps:
// settings, then LEVELS, then a level button of the page on display.
class LevelPickScene {
public:
    explicit LevelPickScene(int numLevel = 30) : game(numLevel) { game.Ready(HudScene::Format::Rewarded); }

    platform::GameObject& PopupPart(_TypePopup kind, const char* name) {
        platform::GameObject* popup = game.popups().FindPopup(kind);
        EXPECT_NE(popup, nullptr);
        return *FindNamed(*popup, name);
    }
    // Picks a level of the page on display; the popup has closed and the pick's 1.5 s are running.
    void PickALevel(int index = 0) {
        game.Tap("BtnSettings");
        game.board.harness.StepSeconds(0.4);
        game.TapUi(PopupPart(_TypePopup::Settings, "BtnLevel"));
        game.board.harness.StepSeconds(1.05);
        auto& popup = *game.popups().FindPopup(_TypePopup::ChooseLevel)->GetComponent<_PopupChooseLevel>();
        game.TapUi(popup.contentMainTabLevel(popup.scroll()->currentPage())->button(index)->gameObject());
        pickedAt = game.board.engine.time().time();
        game.board.harness.StepSeconds(0.35);
        // A picked lesson stands beside the hidden pack level, which the game keeps.
        game.level = _Tutorial::instance() ? _Tutorial::instance()->level() : game.board.scene().FindObjectOfType<_Level>();
    }
    // Settings opened and closed again: the close gives the board its taps back.
    void SettingsRoundTrip() {
        game.Tap("BtnSettings");
        game.board.harness.StepSeconds(0.35);
        game.TapUi(PopupPart(_TypePopup::Settings, "BtnClose"));
        game.board.harness.StepSeconds(0.35);
    }
    // Steps on until the pick's delayed step has run.
    void PastThePicksWait() { game.board.harness.StepSeconds(_ButtonMainSelectLevel::kDelayClickUiAfterPick - Since() + 0.2); }
    // Game seconds since the pick.
    double Since() { return game.board.engine.time().time() - pickedAt; }

    HudScene game;
    double pickedAt = 0;
};
}  // namespace

// Within the pick's wait, but with the board's taps given back by a settings round trip.
TEST(LevelPickAidsTest, AnExtraTubeBoughtSoonAfterAPickIsKept) {
    LevelPickScene scene;
    scene.PickALevel();
    scene.SettingsRoundTrip();
    ASSERT_FALSE(scene.game.board.playerState().isClickUiInGame());
    ASSERT_LT(scene.Since(), _ButtonMainSelectLevel::kDelayClickUiAfterPick);
    const size_t tubes = scene.game.tubes().size();
    scene.game.Tap("BtnAddTube");
    ASSERT_EQ(scene.game.Shows(), 1);
    scene.game.Watch();
    scene.PastThePicksWait();
    EXPECT_EQ(scene.game.tubes().size(), tubes + 1);
    EXPECT_TRUE(scene.game.hud().isAddedTube());
    EXPECT_EQ(scene.game.AddTubeSprite(), _UiInGamePlaySprites::kAddTubeUsed);

    scene.game.board.harness.StepSeconds(3.1);  // the video's reload
    scene.game.Ready(HudScene::Format::Rewarded);
    scene.game.Tap("BtnAddTube");
    EXPECT_EQ(scene.game.Shows(), 1) << "no second video for a tube already added";
}

TEST(LevelPickAidsTest, ABallLiftedSoonAfterAPickStaysInHandAndGoesBack) {
    LevelPickScene scene;
    scene.PickALevel();
    const std::vector<size_t> start = scene.game.BallCounts();
    scene.SettingsRoundTrip();
    scene.game.LiftABall();
    _BallFacade* lifted = scene.game.board.playerState().ballCurrentChoosing();
    _TubeFacade* from = scene.game.board.playerState().tubeCurrentChoosing();
    ASSERT_TRUE(lifted && from);
    ASSERT_LT(scene.Since(), _ButtonMainSelectLevel::kDelayClickUiAfterPick);

    scene.PastThePicksWait();
    EXPECT_EQ(scene.game.board.playerState().ballCurrentChoosing(), lifted) << "still in hand";
    scene.game.TapTube(*from);
    scene.game.board.harness.StepSeconds(1);
    EXPECT_EQ(scene.game.board.playerState().ballCurrentChoosing(), nullptr);
    EXPECT_EQ(scene.game.BallCounts(), start) << "the ball is back in its tube's list";
}

// The settings popup opened again within the wait keeps the board's taps when the wait ends.
TEST(LevelPickAidsTest, ThePicksWaitLeavesAPopupOpenedSinceInChargeOfTheTaps) {
    LevelPickScene scene;
    scene.PickALevel();
    scene.game.Tap("BtnSettings");
    scene.PastThePicksWait();
    EXPECT_TRUE(scene.game.popups().FindPopup(_TypePopup::Settings)->activeSelf());
    EXPECT_TRUE(scene.game.board.playerState().isClickUiInGame());
}

// While the pick's wait holds the board's taps, the aids hold theirs too.
TEST(LevelPickAidsTest, TheAidsIgnoreTapsWhileThePickHoldsTheBoard) {
    for (const char* aid : {"BtnUndo", "BtnAddTube", "BtnSkip", "BtnReplay"}) {
        SCOPED_TRACE(aid);
        LevelPickScene scene;
        scene.game.board.dataInGame().set_numUndo(0);  // undo offers its video
        scene.PickALevel();
        scene.game.board.harness.StepFrames(3);
        int replays = 0;
        scene.game.hud().set_actionResizeCamWhenReplay([&replays] { ++replays; });
        ASSERT_TRUE(scene.game.board.playerState().isClickUiInGame());
        scene.game.Tap(aid);
        scene.game.board.harness.StepSeconds(0.2);
        EXPECT_EQ(scene.game.Shows(), 0);
        EXPECT_EQ(replays, 0);
    }
}

// The first lesson replayed from level select, where the aids show: the extra tube drops the
// lifted ball back into the lesson's first tube, which must still take taps.
TEST(LevelPickAidsTest, AReplayedFirstLessonStaysWinnableWithTheExtraTube) {
    LevelPickScene scene(3);
    scene.PickALevel(0);
    scene.PastThePicksWait();
    ASSERT_EQ(scene.game.board.dataInGame().numCurrentLevel(), 0);
    ASSERT_NE(_Tutorial::instance(), nullptr);
    ASSERT_EQ(scene.game.tubes().size(), 2u);
    _TubeFacade& full = *scene.game.tubes()[0];
    _TubeFacade& single = *scene.game.tubes()[1];

    scene.game.TapTube(single);
    ASSERT_EQ(scene.game.board.playerState().tubeCurrentChoosing(), &single);
    scene.game.Tap("BtnAddTube");
    ASSERT_EQ(scene.game.Shows(), 1);
    scene.game.Watch();
    scene.game.board.harness.StepSeconds(1);
    ASSERT_EQ(scene.game.board.playerState().ballCurrentChoosing(), nullptr) << "the ball went home";
    ASSERT_EQ(scene.game.tubes().size(), 3u);

    scene.game.TapTube(single);
    EXPECT_EQ(scene.game.board.playerState().tubeCurrentChoosing(), &single);
    scene.game.TapTube(full);
    scene.game.board.harness.StepSeconds(0.5);
    EXPECT_EQ(full.GetStateTube(), _StateChooseTube::Complete);
    EXPECT_TRUE(scene.game.level->isLevelWon());
}
