#include "UiTestFixture.h"
#include "platform/backend/HeadlessHarness.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ScrollRect.h"

using namespace platform;

namespace {
// A 400 x 400 viewport at the screen centre, holding a content rect of the given size.
class UiScrollRect : public UiTestFixture {
protected:
    ScrollRect* MakeScroll(Vec2 contentSize) {
        RectTransform* viewport = MakeRect("viewport", MakeCanvas("canvas"), {400, 400});
        // Anchored at the top-left like a list; the scroll view moves it from there.
        content = MakeRect("content", &viewport->gameObject(), contentSize, {}, {0, 1}, {0, 1}, {0, 1});
        auto* scroll = viewport->gameObject().AddComponent<ScrollRect>();
        scroll->set_content(content);
        return scroll;
    }
    RectTransform* content = nullptr;
};
}  // namespace

TEST_F(UiScrollRect, VerticalPositionMovesTheContentPastTheViewport) {
    ScrollRect* scroll = MakeScroll({400, 1200});  // 800 hidden
    const float viewTop = 960 - 200;                // screen y of the viewport's top edge

    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);  // starts at the top
    scroll->set_verticalNormalizedPosition(0);  // bottom of the list in view
    EXPECT_NEAR(content->ScreenRect().y, viewTop - 800, 1e-3f);
    EXPECT_NEAR(content->anchoredPosition().y, 800, 1e-3f);  // the layout knows where it went
    scroll->set_verticalNormalizedPosition(0.25f);
    EXPECT_NEAR(content->ScreenRect().y, viewTop - 600, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0, 1e-4f);  // same width: cannot scroll
}

TEST_F(UiScrollRect, HorizontalStripShowsEachThirdAndOutOfRangeFollowsMovementType) {
    ScrollRect* scroll = MakeScroll({1200, 400});  // three viewport widths
    const float viewLeft = 540 - 200;

    scroll->set_horizontalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->ScreenRect().x, viewLeft - 400, 1e-3f);  // the middle third in view
    scroll->set_horizontalNormalizedPosition(1);
    EXPECT_NEAR(content->ScreenRect().x, viewLeft - 800, 1e-3f);

    scroll->set_horizontalNormalizedPosition(-1.333f);  // clamped by default
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0, 1e-4f);
    scroll->set_movementType(ScrollRect::MovementType::Unrestricted);
    scroll->set_horizontalNormalizedPosition(-1.333f);  // held as given
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), -1.333f, 1e-3f);
    EXPECT_NEAR(content->ScreenRect().x, viewLeft + 1.333f * 800, 0.01f);
}

TEST_F(UiScrollRect, ContentThatFitsDoesNotMove) {
    ScrollRect* scroll = MakeScroll({300, 300});
    const Rect before = content->ScreenRect();
    scroll->set_normalizedPosition({0.5f, 0.5f});
    ExpectRectNear(content->ScreenRect(), before);
}

namespace {
// A list the player scrolls: a 400 x 400 viewport (an image, so presses land on it) at the
// screen centre over a 400 x 1200 column whose top holds a button.
class UiScrollByPointer : public UiScrollRect {
protected:
    void SetUp() override {
        UiScrollRect::SetUp();
        scroll = MakeScroll({400, 1200});
        scroll->set_horizontal(false);
        scroll->gameObject().AddComponent<Image>();
        RectTransform* cell = MakeRect("cell", &content->gameObject(), {400, 100}, {200, -50}, {0, 1}, {0, 1});
        cell->gameObject().AddComponent<Image>();
        cell->gameObject().AddComponent<Button>()->AddOnClick([this] { ++presses; });
    }
    HeadlessHarness harness{engine};
    ScrollRect* scroll = nullptr;
    int presses = 0;
    const Vec2 cellPoint{540, 960 - 200 + 50};  // the cell's centre while the list is at its top
};
}  // namespace

TEST_F(UiScrollByPointer, DragMovesTheListWithThePointerAndStopsAtItsEnds) {
    harness.DragScreen({540, 1100}, {540, 900}, 4);  // up by 200 of the 800 hidden
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f, 1e-3f);
    harness.DragScreen({540, 1100}, {540, 100}, 4);  // far past the bottom
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
    harness.StepFrame();  // released: a later frame moves nothing
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
    EXPECT_EQ(presses, 0);
}

TEST_F(UiScrollByPointer, WheelScrollsTheViewUnderThePointerOnly) {
    scroll->set_verticalNormalizedPosition(0.5f);
    harness.WheelScreen({540, 960}, -1);  // towards the player: further down the list
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f - ScrollRect::kWheelStep / 800, 1e-3f);
    harness.WheelScreen({540, 960}, 2);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f + ScrollRect::kWheelStep / 800, 1e-3f);
    harness.WheelScreen({100, 100}, 3);  // outside the view
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f + ScrollRect::kWheelStep / 800, 1e-3f);
}

TEST_F(UiScrollByPointer, ATapInTheListPressesOnReleaseAndADragPressesNothing) {
    harness.DragScreen(cellPoint, cellPoint + Vec2{0, Input::kTapSlop - 2}, 2);  // a click with a shaky hand
    EXPECT_EQ(presses, 1);
    harness.TapScreen(cellPoint);  // press and release in one frame
    EXPECT_EQ(presses, 2);

    harness.PressScreen(cellPoint);
    EXPECT_EQ(presses, 2) << "held: it may still become a drag";
    engine.input().QueuePointer({PointerEvent::Kind::Move, cellPoint + Vec2{0, -100}});
    engine.input().QueuePointer({PointerEvent::Kind::Up, cellPoint + Vec2{0, -100}});
    harness.StepFrame();
    EXPECT_EQ(presses, 2) << "a drag of the list";
    EXPECT_LT(scroll->verticalNormalizedPosition(), 1);
}

TEST_F(UiScrollByPointer, ANestedListTakesThePressAndUiAboveTheViewTakesIt) {
    // The list inside a horizontal strip the player cannot drag: the list scrolls, the strip holds.
    RectTransform* strip = MakeRect("strip", MakeCanvas("outer", -1), {400, 400});
    scroll->gameObject().SetParent(&strip->gameObject());
    auto* outer = strip->gameObject().AddComponent<ScrollRect>();
    outer->set_horizontal(false);
    outer->set_vertical(false);
    harness.DragScreen({540, 1100}, {540, 900}, 2);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f, 1e-3f);

    // A popup over the list takes the press, the wheel and the tap.
    MakeRect("cover", MakeCanvas("popup", 5), {1080, 1920})->gameObject().AddComponent<Image>();
    harness.DragScreen({540, 1100}, {540, 900}, 2);
    harness.WheelScreen({540, 960}, 1);
    harness.TapScreen(cellPoint);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f, 1e-3f);
    EXPECT_EQ(presses, 0);
}
