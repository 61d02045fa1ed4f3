#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "board/BoardSceneFixture.h"
#include "board/_BallFacade.h"
#include "board/_ColliderTube.h"
#include "board/_TubeEventOnMouse.h"
#include "board/_Tutorial.h"
#include "board/_UiInGamePlay.h"
#include "platform/engine/2d/SpriteRenderer.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "popups/_PopupInGame.h"
#include "support/FindNamed.h"

namespace {
// A tutorial level on screen with its guide started: a fresh data folder opens on level 0, or
// starts at the level given, as the executable's --level does.
class TutorialScene {
public:
    explicit TutorialScene(std::optional<int> level = std::nullopt) : board(level) { WaitGuide(level.value_or(0)); }

    // The guide of the tutorial level numLevel on screen, with its level laid out.
    bool WaitGuide(int numLevel) {
        auto ready = [&] {
            return guide() && guide()->level() && guide()->level()->isSetUp() &&
                   board.dataInGame().numCurrentLevel() == numLevel;
        };
        for (int frame = 0; frame < 30 && !ready(); ++frame) board.harness.StepFrame();
        board.harness.StepFrame();
        return ready();
    }

    _Tutorial* guide() const { return _Tutorial::instance(); }
    std::vector<_TubeFacade*> tubes() const { return guide()->level()->listTubeInLevel(); }
    _PlayerState& playerState() { return board.playerState(); }
    platform::TestAnalytics& analytics() { return board.services.analytics; }
    std::string text() const { return guide()->textTut() ? guide()->textTut()->text() : std::string(); }

    void Tap(const _TubeFacade& tube) {
        board.harness.TapObject(tube.gameObject().GetComponentInChildren<_TubeEventOnMouse>(true)->gameObject());
    }
    // The tube the hand points down into: the one whose glass holds the hand's fingertip.
    _TubeFacade* TubeUnder(const platform::GameObject& hand) const {
        const platform::Rect box = hand.GetComponent<platform::SpriteRenderer>()->bounds();
        const platform::Vec2 fingertip{box.x + box.width / 2, box.y};
        for (_TubeFacade* tube : tubes())
            if (tube->spriteTube()->bounds().Contains(fingertip)) return tube;
        return nullptr;
    }
    std::vector<platform::GameObject*> VisibleHands() const {
        std::vector<platform::GameObject*> hands = guide()->listHandTut();
        if (guide()->handTutorial()) hands.push_back(guide()->handTutorial());
        std::erase_if(hands, [](platform::GameObject* hand) { return !hand->activeInHierarchy(); });
        return hands;
    }
    // The tube under the one hand on screen.
    _TubeFacade* Pointed() const {
        const auto hands = VisibleHands();
        return hands.size() == 1 ? TubeUnder(*hands[0]) : nullptr;
    }
    // A part of the level-complete popup by name; nullptr before it opened.
    platform::GameObject* PopupPart(const std::string& name) {
        platform::GameObject* popup = board.container().Resolve<_PopupInGame>().FindPopup(_TypePopup::LevelComplete);
        return popup ? FindNamed(*popup, name) : nullptr;
    }
    std::string PopupText(const std::string& name) {
        platform::GameObject* part = PopupPart(name);
        return part ? part->GetComponent<platform::Label>()->text() : std::string();
    }

    // Through the level end to the level-complete popup, open.
    bool WaitPopupComplete() {
        board.harness.StepSeconds(1.2);
        const auto& asked = board.container().Resolve<_PopupInGame>().listPopupRequested();
        return !asked.empty() && asked.back() == _TypePopup::LevelComplete;
    }
    // The popup builds the next level behind itself; its next button closes it, and the next
    // level's guide starts.
    void NextLevel() {
        board.harness.StepSeconds(2.5);
        platform::GameObject* next = PopupPart("BtnNextLevel");
        ASSERT_NE(next, nullptr);
        const platform::Rect rect = next->GetComponent<platform::RectTransform>()->ScreenRect();
        board.harness.TapScreen({rect.x + rect.width / 2, rect.y + rect.height / 2});
        board.harness.StepSeconds(1.0);
    }

    BoardScene board;
};

// A mark's look: hidden, or the tick or X sprite it shows.
std::string Mark(const platform::GameObject* state) {
    if (!state->activeSelf()) return "-";
    const std::string& sprite = state->GetComponent<platform::SpriteRenderer>()->sprite().name();
    return sprite.find("Tick") != std::string::npos ? "tick" : "X";
}

std::vector<std::string> Marks(const _Tutorial& guide) {
    std::vector<std::string> marks;
    for (const platform::GameObject* state : guide.statesTube()) marks.push_back(Mark(state));
    return marks;
}
}  // namespace

// A first launch: the hand shows each tap of level 0 and taps it does not show are not taken;
// level 1 has its text and no hand; on level 2 every lifted ball is dropped where the hand points.
// The level-complete popup takes the steps of levels 1 and 2 and leads on to level 3.
TEST(TutorialTest, AFreshPlayerIsLedThroughTheThreeTutorialLevelsToLevelThree) {
    TutorialScene scene;
    ASSERT_NE(scene.guide(), nullptr);
    ASSERT_EQ(scene.tubes().size(), 2u);
    _TubeFacade& full = *scene.tubes()[0];
    _TubeFacade& single = *scene.tubes()[1];
    EXPECT_EQ(scene.text(), _Tutorial::kTextSelectBall);
    EXPECT_EQ(scene.Pointed(), &single);
    EXPECT_EQ(scene.analytics().Count("tutorial_begin"), 1);

    scene.Tap(full);  // not the tube the hand shows: nothing happens
    EXPECT_EQ(scene.playerState().idTubeCurrentChoosing(), -1);
    EXPECT_EQ(scene.text(), _Tutorial::kTextSelectBall);

    scene.Tap(*scene.Pointed());
    EXPECT_EQ(scene.playerState().tubeCurrentChoosing(), &single);
    EXPECT_EQ(scene.text(), _Tutorial::kTextMoveBall);
    EXPECT_EQ(scene.Pointed(), &full);
    scene.Tap(single);  // dropping the ball back is not offered
    EXPECT_EQ(scene.playerState().tubeCurrentChoosing(), &single);

    scene.Tap(*scene.Pointed());
    EXPECT_EQ(full.GetStateTube(), _StateChooseTube::Complete);
    EXPECT_TRUE(scene.VisibleHands().empty());
    EXPECT_EQ(scene.guide()->textTut(), nullptr);
    EXPECT_EQ(scene.board.dataInGame().levelTut(), LevelTut::Level1);
    EXPECT_EQ(scene.analytics().Count("tutorial_step_1"), 1);
    EXPECT_FALSE(scene.guide()->RunNextActionTut());
    ASSERT_TRUE(scene.WaitPopupComplete());
    EXPECT_EQ(scene.PopupText("TextTitle"), "BRILLIANT");
    EXPECT_FALSE(scene.PopupPart("TextLevel")->activeSelf()) << "no number for the first lesson";
    // No video is offered while the first lesson is on screen.
    EXPECT_EQ(scene.analytics().Count("ad_video_impression"), 0);
    scene.NextLevel();

    ASSERT_TRUE(scene.WaitGuide(1));
    ASSERT_EQ(scene.tubes().size(), 3u);
    EXPECT_EQ(scene.text(), _Tutorial::kTextSeparate);
    EXPECT_TRUE(scene.VisibleHands().empty());
    EXPECT_TRUE(scene.board.scene().FindObjectsOfType<_ColliderTube>().empty());
    EXPECT_EQ(scene.analytics().Count("ad_video_impression"), 1);
    // {0,0,1,1} {1,1,0,0} {}: the ones to the empty tube, the zeros home, the last ones over.
    for (auto [from, to] : {std::pair{0, 2}, {0, 2}, {1, 0}, {1, 0}, {1, 2}, {1, 2}}) {
        scene.Tap(*scene.tubes()[from]);
        scene.Tap(*scene.tubes()[to]);
    }
    ASSERT_TRUE(scene.WaitPopupComplete());  // the popup takes the step as it opens
    EXPECT_EQ(scene.PopupText("TextTitle"), "LEVEL COMPLETE");
    EXPECT_EQ(scene.PopupText("TextLevel"), "2");
    EXPECT_EQ(scene.board.dataInGame().levelTut(), LevelTut::End);
    EXPECT_EQ(scene.analytics().Count("tutorial_step_2"), 1);
    scene.NextLevel();

    ASSERT_TRUE(scene.WaitGuide(2));
    ASSERT_EQ(scene.tubes().size(), 5u);
    EXPECT_EQ(scene.text(), _Tutorial::kTextSameColor);
    for (int from : {0, 1, 2, 2, 2, 1, 1, 0, 0, 0, 1, 0}) {
        SCOPED_TRACE(from);
        scene.Tap(*scene.tubes()[from]);
        _TubeFacade* pointed = scene.Pointed();
        ASSERT_NE(pointed, nullptr);
        scene.Tap(*pointed);
        EXPECT_EQ(scene.playerState().idTubeCurrentChoosing(), -1);
        EXPECT_TRUE(scene.VisibleHands().empty());
        for (const std::string& mark : Marks(*scene.guide())) EXPECT_EQ(mark, "-");
    }
    ASSERT_TRUE(scene.WaitPopupComplete());
    const auto names = scene.analytics().Names();
    const auto step3 = std::find(names.begin(), names.end(), "tutorial_step_3");
    ASSERT_NE(step3, names.end());
    ASSERT_NE(step3 + 1, names.end());
    EXPECT_EQ(*(step3 + 1), "tutorial_complete");
    EXPECT_FALSE(scene.board.dataInGame().isTutorial());
    scene.NextLevel();

    EXPECT_EQ(scene.board.dataInGame().numCurrentLevel(), 3);
    EXPECT_EQ(_Tutorial::instance(), nullptr);
    const auto levels = scene.board.scene().FindObjectsOfType<_Level>();
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_FALSE(levels[0]->listTubeInLevel().empty());
    EXPECT_EQ(scene.analytics().Count("tutorial_complete"), 1);
    EXPECT_EQ(scene.board.dataInGame().levelTut(), LevelTut::End);
}

// Started at a level on a fresh data folder, the tutorial stage is the one a player arriving
// there has, and the heads-up display shows from the second lesson on.
TEST(TutorialTest, StartingAtALevelSetsTheTutorialStageOfThatLevel) {
    struct Case {
        int numLevel;
        LevelTut stage;
        bool hudShown;
    };
    for (const Case& c : {Case{0, LevelTut::Begin, false}, Case{1, LevelTut::Level1, true},
                          Case{2, LevelTut::End, true}, Case{3, LevelTut::End, true}, Case{40, LevelTut::End, true}}) {
        SCOPED_TRACE(c.numLevel);
        BoardScene board(c.numLevel);
        board.harness.StepFrames(3);
        EXPECT_EQ(board.dataInGame().levelTut(), c.stage);
        EXPECT_EQ(board.dataInGame().isTutorial(), c.numLevel < 3);
        EXPECT_EQ(board.container().Resolve<_UiInGamePlay>().gameObject().activeSelf(), c.hudShown);
    }
}

TEST(TutorialTest, StartedAtTheLastLessonThePackLevelsAfterItShowTheHeadsUpDisplay) {
    TutorialScene scene(2);
    ASSERT_EQ(scene.tubes().size(), 5u);
    for (int from : {0, 1, 2, 2, 2, 1, 1, 0, 0, 0, 1, 0}) {
        scene.Tap(*scene.tubes()[from]);
        _TubeFacade* pointed = scene.Pointed();
        ASSERT_NE(pointed, nullptr);
        scene.Tap(*pointed);
    }
    ASSERT_TRUE(scene.WaitPopupComplete());
    scene.NextLevel();
    EXPECT_EQ(scene.board.dataInGame().numCurrentLevel(), 3);
    EXPECT_TRUE(scene.board.container().Resolve<_UiInGamePlay>().gameObject().activeSelf());
}

// Board {0,1,2,0} {1,2,0,1} {2,0,1,2} {} {}: marks for each lift, before and after the extra tube.
TEST(TutorialTest, LevelTwoMarksEveryOtherTubeForTheLiftedBall) {
    TutorialScene scene(2);
    auto tubes = scene.tubes();
    ASSERT_EQ(tubes.size(), 5u);
    _Tutorial& guide = *scene.guide();

    scene.Tap(*tubes[0]);  // colour 0 lifted: only the empty tubes take it
    EXPECT_EQ(Marks(guide), (std::vector<std::string>{"-", "X", "X", "tick", "tick"}));
    EXPECT_EQ(scene.Pointed(), tubes[4]);
    scene.Tap(*tubes[3]);  // dropped: every hand and mark goes
    EXPECT_EQ(Marks(guide), (std::vector<std::string>(5, "-")));
    EXPECT_TRUE(scene.VisibleHands().empty());

    // The extra tube: a sixth mark and a second hand, so the empty tube and the matching tube
    // each get one.
    scene.board.container().Resolve<_UiInGamePlay>().actionAddTube()();
    scene.board.harness.StepFrames(4);
    tubes = scene.tubes();
    ASSERT_EQ(tubes.size(), 6u);
    scene.Tap(*tubes[2]);  // colour 2 lifted: tube 0 (now {0,1,2}) and the empty tubes take it
    EXPECT_EQ(Marks(guide), (std::vector<std::string>{"tick", "X", "-", "X", "tick", "tick"}));
    const auto hands = scene.VisibleHands();
    ASSERT_EQ(hands.size(), 2u);
    EXPECT_EQ(scene.TubeUnder(*hands[0]), tubes[0]);
    EXPECT_EQ(scene.TubeUnder(*hands[1]), tubes[5]);
    // Every mark stands on its own tube's upper right corner, the ticks as well as the X marks.
    for (size_t i = 0; i < tubes.size(); ++i) {
        if (!guide.statesTube()[i]->activeSelf()) continue;
        const platform::Rect glass = tubes[i]->spriteTube()->bounds();
        EXPECT_NEAR(guide.statesTube()[i]->transform().position().x, glass.x + glass.width, 1e-4f) << i;
    }

    // While a popup owns the taps a tap changes neither the ball in hand nor the marks.
    scene.playerState().set_isClickUiInGame(true);
    scene.Tap(*tubes[1]);
    EXPECT_EQ(scene.playerState().tubeCurrentChoosing(), tubes[2]);
    EXPECT_EQ(Marks(guide), (std::vector<std::string>{"tick", "X", "-", "X", "tick", "tick"}));
}
