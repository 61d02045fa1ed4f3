#include <stdexcept>
#include <string>
#include <vector>

#include "UiTestFixture.h"
#include "platform/core/Log.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectMask.h"
#include "platform/engine/ui/UiInput.h"

using namespace platform;

namespace {
// Screen centre, y down; every element below is centred there unless moved.
constexpr Vec2 kCentre{540, 960};

class UiTap : public UiTestFixture {
protected:
    // An image with a button that records its name when pressed.
    Button* MakeButton(const std::string& name, GameObject* parent, Vec2 size = {200, 200}, Vec2 position = {}) {
        RectTransform* rt = MakeRect(name, parent, size, position);
        rt->gameObject().AddComponent<Image>();
        Button* button = rt->gameObject().AddComponent<Button>();
        button->AddOnClick([this, name] { pressed.push_back(name); });
        return button;
    }
    std::vector<std::string> pressed;
};
}  // namespace

TEST_F(UiTap, TapOnAButtonRunsItsHandlersInOrder) {
    Button* ok = MakeButton("ok", MakeCanvas("canvas"));
    ok->AddOnClick([this] { pressed.push_back("second"); });

    EXPECT_TRUE(DispatchUiTap(scene, kCentre));
    EXPECT_EQ(pressed, (std::vector<std::string>{"ok", "second"}));
    pressed.clear();
    EXPECT_FALSE(DispatchUiTap(scene, {10, 10}));  // nothing there: the world gets it
    EXPECT_TRUE(pressed.empty());
}

TEST_F(UiTap, ButtonThatIsNotInteractableSwallowsTheTapWithoutRunning) {
    GameObject* canvas = MakeCanvas("canvas");
    GameObject* panel = &MakeRect("panel", canvas, {400, 400})->gameObject();
    Button* inPanel = MakeButton("inPanel", panel);
    CanvasGroup* group = panel->AddComponent<CanvasGroup>();

    inPanel->set_interactable(false);
    EXPECT_TRUE(DispatchUiTap(scene, kCentre));
    inPanel->set_interactable(true);
    group->set_interactable(false);  // a group two levels up still counts
    EXPECT_TRUE(DispatchUiTap(scene, kCentre));
    EXPECT_TRUE(pressed.empty());

    group->set_enabled(false);  // a disabled group has no say
    EXPECT_TRUE(DispatchUiTap(scene, kCentre));
    EXPECT_EQ(pressed, std::vector<std::string>{"inPanel"});
}

TEST_F(UiTap, TopmostElementTakesTheTap) {
    // Later siblings draw over earlier ones, children over parents.
    GameObject* low = MakeCanvas("low", 0);
    MakeButton("first", low);
    Button* second = MakeButton("second", low);
    DispatchUiTap(scene, kCentre);
    MakeButton("child", &second->gameObject(), {50, 50});
    DispatchUiTap(scene, kCentre);
    DispatchUiTap(scene, kCentre + Vec2(80, 0));  // beside the child: its parent
    EXPECT_EQ(pressed, (std::vector<std::string>{"second", "child", "second"}));

    // A higher sorting order beats hierarchy order; on equal orders the later canvas is on top.
    pressed.clear();
    GameObject* high = MakeCanvas("high", 5);
    MakeButton("high", high);
    high->SetAsFirstSibling();
    DispatchUiTap(scene, kCentre);
    MakeButton("alsoLow", MakeCanvas("alsoLow", 0));
    high->SetActive(false);
    DispatchUiTap(scene, kCentre);
    EXPECT_EQ(pressed, (std::vector<std::string>{"high", "alsoLow"}));
}

TEST_F(UiTap, OnlyActiveRaycastTargetsThatBlockRaycastsAreHit) {
    GameObject* canvas = MakeCanvas("canvas");
    MakeButton("under", canvas);
    Button* over = MakeButton("over", canvas);
    Image* overImage = over->GetComponent<Image>();

    overImage->set_raycastTarget(false);
    DispatchUiTap(scene, kCentre);
    overImage->set_raycastTarget(true);
    over->gameObject().AddComponent<CanvasGroup>()->set_blocksRaycasts(false);
    DispatchUiTap(scene, kCentre);
    over->GetComponent<CanvasGroup>()->set_blocksRaycasts(true);
    over->gameObject().SetActive(false);
    DispatchUiTap(scene, kCentre);
    over->gameObject().SetActive(true);
    overImage->set_enabled(false);
    DispatchUiTap(scene, kCentre);
    EXPECT_EQ(pressed, (std::vector<std::string>(4, "under")));
}

TEST_F(UiTap, PlainImagesSwallowTapsAndCaptionsLeaveThemToTheButton) {
    GameObject* canvas = MakeCanvas("canvas");
    Button* play = MakeButton("play", canvas);
    // The caption covers the button; a label does not take taps.
    MakeRect("caption", &play->gameObject(), {300, 300})->gameObject().AddComponent<Label>()->set_text("PLAY");
    // An icon image inside the button has no button of its own: the tap goes to the button.
    MakeRect("icon", &play->gameObject(), {50, 50})->gameObject().AddComponent<Image>();
    DispatchUiTap(scene, kCentre);
    EXPECT_EQ(pressed, std::vector<std::string>{"play"});

    // A backdrop over everything keeps the tap from the button and from the world.
    MakeRect("backdrop", canvas, {0, 0}, {}, {0, 0}, {1, 1})->gameObject().AddComponent<Image>();
    EXPECT_TRUE(DispatchUiTap(scene, kCentre));
    EXPECT_EQ(pressed.size(), 1u);

    // Scaled to nothing (a closed popup) it takes nothing.
    scene.Find("backdrop")->transform().set_localScale({0, 0, 1});
    DispatchUiTap(scene, kCentre);
    EXPECT_EQ(pressed.size(), 2u);
}

TEST_F(UiTap, ContentOutsideAMaskedViewportTakesNoTaps) {
    GameObject* canvas = MakeCanvas("canvas");
    GameObject* viewport = &MakeRect("viewport", canvas, {400, 400})->gameObject();
    viewport->AddComponent<RectMask>();
    MakeButton("visible", viewport, {100, 100});
    MakeButton("scrolledAway", viewport, {100, 100}, {0, 400});  // above the viewport
    DispatchUiTap(scene, kCentre);
    EXPECT_FALSE(DispatchUiTap(scene, kCentre - Vec2(0, 400)));
    EXPECT_EQ(pressed, std::vector<std::string>{"visible"});
}

TEST_F(UiTap, HandlersOfDestroyedOwnersAreSkippedAndAFailingHandlerStopsNoOther) {
    Button* button = MakeButton("first", MakeCanvas("canvas"));
    GameObject* owner = scene.CreateObject("owner");
    button->AddOnClick([this] { pressed.push_back("owned"); }, owner);
    button->AddOnClick([] { throw std::runtime_error("boom"); });
    button->AddOnClick([this] { pressed.push_back("last"); });

    Log::StartRecording();
    scene.Destroy(owner);
    engine.Step(0.016f);
    DispatchUiTap(scene, kCentre);
    EXPECT_TRUE(Log::RecordedContains("boom"));
    Log::StopRecording();
    EXPECT_EQ(pressed, (std::vector<std::string>{"first", "last"}));
    EXPECT_EQ(button->onClickCount(), 3u);  // the dead owner's handler is gone
}
