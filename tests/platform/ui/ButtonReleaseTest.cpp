#include <string>
#include <vector>

#include "UiTestFixture.h"
#include "platform/backend/HeadlessHarness.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ScrollRect.h"

using namespace platform;

namespace {
constexpr Vec2 kOnA{540, 960};
constexpr Vec2 kOnB{840, 960};
constexpr Vec2 kOffButtons{100, 100};  // no UI there
constexpr Vec2 kEdgeOfA{620, 960};     // still on A, 80 pixels from its centre

// Two 200 x 200 buttons side by side, each with a normal and a pressed sprite, that record their
// clicks; the pointer reaches them through the engine's input, one event per frame.
class UiButtonRelease : public UiTestFixture {
protected:
    void SetUp() override {
        UiTestFixture::SetUp();
        canvas = MakeCanvas("canvas");
        a = MakeButton("A", kOnA);
        b = MakeButton("B", kOnB);
    }
    Button* MakeButton(const std::string& name, Vec2 screenCentre) {
        RectTransform* rt = MakeRect(name, canvas, {200, 200}, {screenCentre.x - 540, 960 - screenCentre.y});
        rt->gameObject().AddComponent<Image>()->set_sprite(name + ".png");
        Button* button = rt->gameObject().AddComponent<Button>();
        button->SetPressedSprite(name + ".png", name + "Pressed.png");
        button->AddOnClick([this, name] { clicks.push_back(name); });
        return button;
    }
    static std::string Shown(const Button& button) {
        const Image& image = *button.GetComponent<Image>();
        return image.shownSprite() + (image.stateTint() == Color::White() ? "" : " tinted");
    }

    GameObject* canvas = nullptr;
    Button* a = nullptr;
    Button* b = nullptr;
    HeadlessHarness harness{engine};
    std::vector<std::string> clicks;
};

struct Step {
    enum Kind { Press, Move, Release } kind;
    Vec2 at;
};
}  // namespace

TEST_F(UiButtonRelease, AButtonClicksOnlyWhenReleasedOverTheButtonItWasPressedOn) {
    struct Case {
        const char* what;
        std::vector<Step> gesture;
        std::vector<std::string> clicks;
    };
    const Case cases[] = {
        {"press and release on it", {{Step::Press, kOnA}, {Step::Release, kOnA}}, {"A"}},
        {"a shaky release still on it", {{Step::Press, kOnA}, {Step::Move, kEdgeOfA}, {Step::Release, kEdgeOfA}}, {"A"}},
        {"slid off before the release", {{Step::Press, kOnA}, {Step::Move, kOffButtons}, {Step::Release, kOffButtons}}, {}},
        {"slid off and back", {{Step::Press, kOnA}, {Step::Move, kOffButtons}, {Step::Move, kOnA}, {Step::Release, kOnA}},
         {"A"}},
        {"pressed on one, released on the other", {{Step::Press, kOnA}, {Step::Move, kOnB}, {Step::Release, kOnB}}, {}},
        {"pressed on nothing, released on a button", {{Step::Press, kOffButtons}, {Step::Release, kOnB}}, {}},
        {"a second press takes over", {{Step::Press, kOnA}, {Step::Press, kOnB}, {Step::Release, kOnB}}, {"B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clicks.clear();
        for (const Step& step : c.gesture) {
            if (step.kind == Step::Press) harness.PressScreen(step.at);
            if (step.kind == Step::Move) harness.MoveScreen(step.at);
            if (step.kind == Step::Release) {
                EXPECT_TRUE(clicks.empty()) << "nothing clicks before the release";
                harness.ReleaseScreen(step.at);
            }
        }
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(engine.input().heldButton(), nullptr);
    }
    clicks.clear();
    harness.TapScreen(kOnB);  // a tap is a press and a release in one frame
    EXPECT_EQ(clicks, std::vector<std::string>{"B"});
}

TEST_F(UiButtonRelease, ThePressedLookShowsWhileHeldOverTheButton) {
    harness.PressScreen(kOnA);
    harness.StepSeconds(1);
    EXPECT_EQ(Shown(*a), "APressed.png");
    EXPECT_EQ(a->GetComponent<Image>()->sprite(), "A.png") << "the game's own sprite is left alone";
    EXPECT_EQ(Shown(*b), "B.png");
    harness.MoveScreen(kOffButtons);
    EXPECT_EQ(Shown(*a), "A.png");
    harness.MoveScreen(kEdgeOfA);
    EXPECT_EQ(Shown(*a), "APressed.png");
    harness.ReleaseScreen(kEdgeOfA);
    EXPECT_EQ(Shown(*a), "A.png");
    EXPECT_EQ(clicks, std::vector<std::string>{"A"});
    clicks.clear();

    // An image showing a sprite the game set, and a button without a pressed sprite, darken.
    a->GetComponent<Image>()->set_sprite("AUsed.png");
    b->SetPressedSprite("", "");
    for (Button* button : {a, b}) {
        const std::string normal = button->GetComponent<Image>()->sprite();
        harness.PressScreen(button == a ? kOnA : kOnB);
        EXPECT_EQ(Shown(*button), normal + " tinted");
        harness.ReleaseScreen(kOffButtons);
        EXPECT_EQ(Shown(*button), normal);
    }

    // A button that cannot be clicked shows no pressed look; one switched off loses it.
    a->set_interactable(false);
    harness.PressScreen(kOnA);
    EXPECT_EQ(Shown(*a), "AUsed.png");
    harness.ReleaseScreen(kOnA);
    EXPECT_TRUE(clicks.empty());
    harness.PressScreen(kOnB);
    b->gameObject().SetActive(false);
    EXPECT_EQ(Shown(*b), "B.png");
}

TEST_F(UiButtonRelease, BlockedInputLetsGoOfTheHeldButton) {
    harness.PressScreen(kOnA);
    engine.input().set_blocked(true);  // a full-screen ad covers the game
    harness.StepFrame();
    engine.input().set_blocked(false);
    EXPECT_EQ(Shown(*a), "A.png");
    harness.ReleaseScreen(kOnA);
    EXPECT_TRUE(clicks.empty());
}

// A button in a scroll view, even one the player cannot drag (its pages turn by code): a press
// that travels further than a tap is a drag and clicks nothing, wherever it is released.
TEST_F(UiButtonRelease, ADragThatStartsOnAButtonInAScrollViewClicksNothing) {
    RectTransform* view = MakeRect("view", canvas, {400, 400});
    RectTransform* content = MakeRect("content", &view->gameObject(), {400, 400});
    auto* scroll = view->gameObject().AddComponent<ScrollRect>();
    scroll->set_content(content);
    scroll->set_horizontal(false);
    scroll->set_vertical(false);
    a->gameObject().SetParent(&content->gameObject());
    const Vec2 farther = kOnA + Vec2{Input::kTapSlop + 1, 0};
    harness.DragScreen(kOnA, farther, 2);
    harness.DragScreen(kOnA, {kOnA.x - 300, kOnA.y}, 3);
    harness.DragScreen(kOnA, kOnA + Vec2{Input::kTapSlop + 30, 0}, 2);
    harness.MoveScreen(kOnA);  // after the release: no button is held
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(Shown(*a), "A.png");
    harness.DragScreen(kOnA, kOnA + Vec2{Input::kTapSlop - 2, 0}, 2);  // a tap with a shaky hand
    harness.DragScreen(kOnB, kOnB + Vec2{60, 0}, 2);                 // outside the view: a slide on B
    EXPECT_EQ(clicks, (std::vector<std::string>{"A", "B"}));
}
