#include <gtest/gtest.h>

#include <string>

#include "board/BoardSceneFixture.h"
#include "board/_TubeEventOnMouse.h"
#include "board/_UiInGamePlay.h"
#include "board/_Tutorial.h"
#include "board/_UndoInGamePlay.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollSnap.h"
#include "popups/_ButtonMainSelectLevel.h"
#include "popups/_ContentMainTabLevel.h"
#include "popups/_PopupChooseLevel.h"
#include "popups/_PopupInGame.h"
#include "support/FindNamed.h"

namespace {
// The game's scene on a level, with level select opened from the registry.
class ChooseLevelScene {
public:
    explicit ChooseLevelScene(int level) : board(level) { board.harness.StepFrames(3); }

    // Opens level select and waits out its first second, after which it pages.
    _PopupChooseLevel& Open(double wait = 1.05) {
        auto& registry = board.container().Resolve<_PopupInGame>();
        registry.ShowPopupInGame(_TypePopup::ChooseLevel);
        platform::GameObject* object = registry.FindPopup(_TypePopup::ChooseLevel);
        EXPECT_NE(object, nullptr);
        board.harness.StepSeconds(wait);
        return *object->GetComponent<_PopupChooseLevel>();
    }
    // The page object on display.
    static _ContentMainTabLevel& Shown(const _PopupChooseLevel& popup) {
        // The index is the scroll's own page, which picks one of the reused page objects. It is
        // not the page of levels, which numPageCurrent() gives and which runs up to 50.
        return *popup.contentMainTabLevel(popup.scroll()->currentPage());
    }
    static void Press(const _PopupChooseLevel& popup, int index) {
        Shown(popup).button(index)->GetComponent<platform::Button>()->Press();
    }
    // One letter per button of the shown page: L locked (number hidden), C current, U unlocked.
    static std::string Faces(const _PopupChooseLevel& popup) {
        std::string faces;
        for (int i = 0; i < _ContentMainTabLevel::_NUM_BUTTON_IN_TAB; ++i) {
            const _ButtonMainSelectLevel& button = *Shown(popup).button(i);
            // The lookup finds no label when the number is hidden. A locked button that still
            // shows its number becomes '?', which matches no expected string.
            const bool numberShown = button.gameObject().GetComponentInChildren<platform::Label>() != nullptr;
            switch (button.state()) {
                case _StateBtnChooseLevel::Lock: faces += numberShown ? '?' : 'L'; break;
                case _StateBtnChooseLevel::Current: faces += 'C'; break;
                case _StateBtnChooseLevel::Unlock: faces += 'U'; break;
            }
        }
        return faces;
    }
    static std::string PageLabel(const _PopupChooseLevel& popup) {
        return popup.gameObject().FindChild("Content")->FindChild("TextPage")->GetComponent<platform::Label>()->text();
    }

    // Lifts a ball on the level on screen, so a pick has a selection to clear.
    void LiftABall() {
        // Taps the first tube that holds a ball and stops there, since a second tap could drop the
        // ball or move the selection.
        for (_Level* level : board.scene().FindObjectsOfType<_Level>())
            for (_TubeFacade* tube : level->listTubeInLevel())
                if (!tube->listBallCurrentTube().empty()) {
                    board.harness.TapObject(tube->gameObject().GetComponentInChildren<_TubeEventOnMouse>()->gameObject());
                    return;
                }
    }

    BoardScene board;
};
}  // namespace

TEST(PopupChooseLevelTest, OpensOnThePageOfTheHighestLevelReached) {
    struct Case {
        int maxLevel;
        int page;
        const char* faces;
        const char* pageLabel;
    };
    // The page is maxLevel / 20 and the current button maxLevel % 20: 45 gives page 2 with five
    // unlocked buttons before the current one, 1019 gives page 50 with the current one last. The
    // label shows the page plus one against a fixed 50.
    const Case cases[] = {
        {0, 0, "CLLLLLLLLLLLLLLLLLLL", "1/50"},
        {45, 2, "UUUUUCLLLLLLLLLLLLLL", "3/50"},
        {1019, 50, "UUUUUUUUUUUUUUUUUUUC", "51/50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxLevel);
        ChooseLevelScene scene(c.maxLevel);
        _PopupChooseLevel& popup = scene.Open();
        EXPECT_EQ(popup.numPageCurrent(), c.page);
        EXPECT_EQ(ChooseLevelScene::Faces(popup), c.faces);
        EXPECT_EQ(ChooseLevelScene::PageLabel(popup), c.pageLabel);
        // Button numbers count from one, so page 2 starts at 41.
        EXPECT_EQ(ChooseLevelScene::Shown(popup).button(0)->numLevel(), c.page * 20 + 1);
        // The right arrow stops at page 50; the left one goes back.
        popup.OnClickBtnRightPage();
        EXPECT_EQ(popup.numPageCurrent(), std::min(c.page + 1, 50));
        popup.OnClickBtnLeftPage();
        popup.OnClickBtnLeftPage();
        // The page number changes within the call, so no time is stepped between clicks. From page
        // 0 the clicks give 1, 0, 0; from page 2 they give 3, 2, 1; from page 50 they give 50, 49,
        // 48.
        EXPECT_EQ(popup.numPageCurrent(), std::max(std::min(c.page + 1, 50) - 2, 0));
    }
}

TEST(PopupChooseLevelTest, PagesTurnOnlyAfterTheFirstSecondAndBothPageObjectsFollow) {
    ChooseLevelScene scene(45);
    // Half a second after opening the left arrow is ignored; the 0.6 s stepped below brings the
    // total to 1.1 s and the same click works.
    _PopupChooseLevel& popup = scene.Open(0.5);
    popup.OnClickBtnLeftPage();
    EXPECT_EQ(popup.numPageCurrent(), 2);
    scene.board.harness.StepSeconds(0.6);
    popup.OnClickBtnLeftPage();
    EXPECT_EQ(popup.numPageCurrent(), 1);
    // Lets the page turn finish before the faces are read from the page on display.
    scene.board.harness.StepSeconds(0.5);
    // Page 1 holds levels 21 to 40, all below the highest reached, so no button is current or
    // locked.
    EXPECT_EQ(ChooseLevelScene::Faces(popup), std::string(20, 'U'));
    EXPECT_EQ(ChooseLevelScene::PageLabel(popup), "2/50");
    for (int p = 0; p < 2; ++p) EXPECT_EQ(popup.contentMainTabLevel(p)->button(0)->numLevel(), 21);
}

// Picking builds the level at once behind the closing popup, with a fresh undo stack and nothing
// in hand; board taps and the free undos come back 1.5 s after the pick.
TEST(PopupChooseLevelTest, APickBuildsTheLevelAtOnceWithAFreshUndoStack) {
    struct Case {
        const char* what;
        int leftPages;  // from page 2, where level 46 (index 45) was reached
        int index;
        int numLevel;
        bool tutorial;
    };
    const Case cases[] = {
        {"a tutorial level", 2, 1, 1, true},
        {"a pack level", 2, 9, 9, false},
        {"the highest level reached", 0, 5, 45, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChooseLevelScene scene(45);
        scene.board.container().Resolve<_UndoInGamePlay>().SetDataStackUndoWhenDropBall(0, 0, 1);
        scene.board.dataInGame().set_numUndo(0);
        scene.LiftABall();
        ASSERT_GE(scene.board.playerState().idTubeCurrentChoosing(), 0);
        _PopupChooseLevel& popup = scene.Open();
        for (int i = 0; i < c.leftPages; ++i) popup.OnClickBtnLeftPage();
        scene.board.harness.StepSeconds(0.5);

        ChooseLevelScene::Press(popup, c.index);
        _DataInGame& data = scene.board.dataInGame();
        EXPECT_EQ(data.numCurrentLevel(), c.numLevel);
        EXPECT_EQ(data.isTutorial(), c.tutorial);
        const platform::GameObject& hud = scene.board.container().Resolve<_UiInGamePlay>().gameObject();
        EXPECT_EQ(hud.FindChild("TextNumLevel")->GetComponent<platform::Label>()->plainText(),
                  "LEVEL " + std::to_string(c.numLevel + 1));
        EXPECT_EQ(scene.board.playerState().idTubeCurrentChoosing(), -1);
        EXPECT_FALSE(scene.board.container().Resolve<_UndoInGamePlay>().IsUndo());
        EXPECT_TRUE(scene.board.playerState().isClickUiInGame());
        EXPECT_GT(data.numUndo(), 0) << "the free undos come back with the new level";

        scene.board.harness.StepSeconds(1.0);
        EXPECT_FALSE(popup.gameObject().activeSelf());
        EXPECT_EQ(_Tutorial::instance() != nullptr, c.tutorial);
        EXPECT_TRUE(scene.board.playerState().isClickUiInGame()) << "blocked across the closing animation";
        scene.board.harness.StepSeconds(0.6);
        EXPECT_FALSE(scene.board.playerState().isClickUiInGame());
    }
}

TEST(PopupChooseLevelTest, ALockedButtonDoesNothingAndIsUsedUpForTheOpening) {
    ChooseLevelScene scene(45);
    _PopupChooseLevel& popup = scene.Open();
    ChooseLevelScene::Press(popup, 6);  // level 47, not reached
    EXPECT_EQ(scene.board.dataInGame().numCurrentLevel(), 45);
    EXPECT_TRUE(popup.gameObject().activeSelf());
    _ButtonMainSelectLevel& button = *ChooseLevelScene::Shown(popup).button(6);
    // Two pages back the same page object shows levels 1 to 20, all reached: the button is
    // unlocked now, and still used up.
    for (int page = 0; page < 2; ++page) {
        popup.OnClickBtnLeftPage();
        scene.board.harness.StepSeconds(0.6);
    }
    ASSERT_EQ(ChooseLevelScene::Shown(popup).button(6), &button);
    ASSERT_EQ(button.state(), _StateBtnChooseLevel::Unlock);
    button.OnClickBtnSelectLevel();
    EXPECT_EQ(scene.board.dataInGame().numCurrentLevel(), 45);
}

// Closed before its delayed steps ran, level select leaves the board its taps.
TEST(PopupChooseLevelTest, ClosedQuicklyItDoesNotTakeTheBoardsTapsAgain) {
    ChooseLevelScene scene(45);
    // Closes at 0.1 s, well before the steps due after the first second.
    _PopupChooseLevel& popup = scene.Open(0.1);
    popup.OnClickBtnClose();
    // A second close during the closing animation must not disturb the taps handed back by the
    // first.
    popup.OnClickBtnClose();
    EXPECT_FALSE(scene.board.playerState().isClickUiInGame());
    // Runs past the time the delayed steps were due; had they survived the close, the board would
    // be blocked again with no popup open to release it.
    scene.board.harness.StepSeconds(1.5);
    EXPECT_FALSE(popup.gameObject().activeSelf());
    EXPECT_FALSE(scene.board.playerState().isClickUiInGame());
    EXPECT_FALSE(popup.isSlide());
}

namespace {
platform::Vec2 CentreOf(const _ButtonMainSelectLevel& button) {
    const platform::Rect rect = button.GetComponent<platform::RectTransform>()->ScreenRect();
    return {rect.x + rect.width / 2, rect.y + rect.height / 2};
}
}  // namespace

// A horizontal swipe of 300 screen pixels or more turns one page (to the left: the next one); a
// shorter drag turns none. Neither picks the level the swipe started on.
TEST(PopupChooseLevelTest, ASwipeOf300PixelsTurnsOnePageAndPicksNothing) {
    struct Case {
        const char* what;
        float dx;
        int index;  // the button it starts on, of the shown page 2
        int page;
    };
    const Case cases[] = {
        {"to the left: the next page", -320, 3, 3},
        {"exactly 300 to the left", -300, 3, 3},
        {"to the right: the previous page", 320, 0, 1},
        {"299 to the left", -299, 3, 2},
        {"a short drag to the right", 200, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChooseLevelScene scene(45);
        _PopupChooseLevel& popup = scene.Open();
        const platform::Vec2 from = CentreOf(*ChooseLevelScene::Shown(popup).button(c.index));
        scene.board.harness.DragScreen(from, from + platform::Vec2{c.dx, 0}, 6);
        scene.board.harness.StepSeconds(0.5);
        EXPECT_EQ(popup.numPageCurrent(), c.page);
        EXPECT_EQ(ChooseLevelScene::PageLabel(popup), std::to_string(c.page + 1) + "/50");
        EXPECT_EQ(scene.board.dataInGame().numCurrentLevel(), 45) << "no level was picked";
        EXPECT_TRUE(popup.gameObject().activeSelf());
    }
}

TEST(PopupChooseLevelTest, NoSwipeCountsBeforePagingOpensNorOneWhosePressCameBefore) {
    ChooseLevelScene scene(45);
    platform::HeadlessHarness& harness = scene.board.harness;
    _PopupChooseLevel& popup = scene.Open(0.5);
    const platform::Vec2 right = CentreOf(*ChooseLevelScene::Shown(popup).button(3));
    const platform::Vec2 left = right - platform::Vec2{320, 0};
    harness.DragScreen(right, left, 4);
    EXPECT_EQ(popup.numPageCurrent(), 2) << "in the first second";
    harness.StepSeconds(0.6);
    harness.DragScreen(right, left, 4);
    EXPECT_EQ(popup.numPageCurrent(), 3);

    // Reopened, a press in the first second released after it is no swipe, however far the last
    // swipe of the popup started from where this one ends.
    popup.OnClickBtnClose();
    harness.StepSeconds(1);
    _PopupChooseLevel& again = scene.Open(0.5);
    const platform::Rect caption =
        FindNamed(again.gameObject(), "TextLevelCurrent")->GetComponent<platform::RectTransform>()->ScreenRect();
    const platform::Vec2 onNoButton{left.x, caption.y + caption.height / 2};
    harness.PressScreen(onNoButton);
    harness.StepSeconds(0.6);
    harness.ReleaseScreen(onNoButton);
    EXPECT_EQ(again.numPageCurrent(), 2);
}

// A cell picks its level when the press on it is released over it; held, dragged (even within
// the cell) or slid off it before the release, it picks nothing.
TEST(PopupChooseLevelTest, ACellPicksItsLevelOnTheReleaseOverIt) {
    ChooseLevelScene scene(45);
    platform::HeadlessHarness& harness = scene.board.harness;
    _PopupChooseLevel& popup = scene.Open();
    const platform::Vec2 first = CentreOf(*ChooseLevelScene::Shown(popup).button(0));  // level 41
    const platform::Vec2 second = CentreOf(*ChooseLevelScene::Shown(popup).button(1));
    harness.DragScreen(first, second, 3);
    harness.DragScreen(first, first + platform::Vec2{20, 0}, 3);
    harness.PressScreen(first);
    harness.StepSeconds(0.5);
    EXPECT_EQ(scene.board.dataInGame().numCurrentLevel(), 45) << "held";
    harness.ReleaseScreen(first);
    EXPECT_EQ(scene.board.dataInGame().numCurrentLevel(), 40);
}
