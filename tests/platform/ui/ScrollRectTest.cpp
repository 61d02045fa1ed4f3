#include "UiTestFixture.h"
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
