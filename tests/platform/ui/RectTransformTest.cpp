#include "UiTestFixture.h"

using namespace platform;

namespace {
class UiRectLayout : public UiTestFixture {};

struct LayoutCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect screen;  // expected, y down
};
}  // namespace

TEST_F(UiRectLayout, AnchorsAndPivotPlaceTheRectInTheCanvas) {
    GameObject* canvas = MakeCanvas("canvas");
    const LayoutCase cases[] = {
        {"centre point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {440, 910, 200, 100}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -20}, {970, 20, 100, 50}},
        {"bottom-left, pivot off centre", {0, 0}, {0, 0}, {0.25f, 0.75f}, {100, 100}, {0, 0}, {-25, 1895, 100, 100}},
        {"full stretch with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -40}, {0, 0}, {20, 20, 1040, 1880}},
        {"stretched along the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 150}, {0, 30}, {0, 1740, 1080, 150}},
        {"stretched up the left, shifted", {0, 0}, {0, 1}, {0, 0.5f}, {120, -100}, {10, 50}, {10, 0, 120, 1820}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* rt = MakeRect(c.name, canvas, c.sizeDelta, c.anchoredPosition, c.anchorMin, c.anchorMax, c.pivot);
        ExpectRectNear(rt->ScreenRect(), c.screen);
        EXPECT_EQ(rt->anchoredPosition(), c.anchoredPosition);
    }
}

TEST_F(UiRectLayout, NestedRectsFollowTheirParentsAndTheCanvasScale) {
    Screen::SetSize(540, 960);  // half the reference: everything drawn at half size
    GameObject* canvas = MakeCanvas("canvas");
    // A 600 x 400 panel whose bottom-left corner sits at the canvas centre.
    RectTransform* panel = MakeRect("panel", canvas, {600, 400}, {}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0});
    // Fills the panel but for 50 on each side.
    RectTransform* inner = MakeRect("inner", &panel->gameObject(), {-100, -100}, {}, {0, 0}, {1, 1});
    // Top-centre of the inner rect, hanging down from its top edge.
    RectTransform* tab = MakeRect("tab", &inner->gameObject(), {100, 40}, {0, -10}, {0.5f, 1}, {0.5f, 1}, {0.5f, 1});

    // Canvas units: panel x [540, 1140], y [960, 1360]; inner x [590, 1090], y [1010, 1310];
    // tab x [790, 890], y [1260, 1300]. Screen pixels are half of that, y flipped on 960.
    ExpectRectNear(panel->ScreenRect(), {270, 960 - 680, 300, 200});
    ExpectRectNear(inner->ScreenRect(), {295, 960 - 655, 250, 150});
    ExpectRectNear(tab->ScreenRect(), {395, 960 - 650, 50, 20});

    // Growing the panel stretches the inner rect and carries the tab with its top edge.
    panel->set_sizeDelta({800, 600});
    ExpectRectNear(inner->ScreenRect(), {295, 960 - 755, 350, 250});
    ExpectRectNear(tab->ScreenRect(), {445, 960 - 750, 50, 20});
    EXPECT_EQ(tab->anchoredPosition(), Vec2(0, -10));
}

TEST_F(UiRectLayout, ScreenResizeKeepsCornerAnchoredElementsInTheirCorner) {
    GameObject* canvas = MakeCanvas("canvas");
    canvas->GetComponent<CanvasScaler>()->set_matchWidthOrHeight(0);
    RectTransform* corner = MakeRect("corner", canvas, {100, 100}, {-20, -20}, {1, 1}, {1, 1}, {1, 1});
    Screen::SetSize(1080, 2340);  // taller: the canvas grows in height, scale stays 1
    engine.Step(0.016f);          // the canvas lays itself out every frame
    EXPECT_EQ(corner->transform().position(), Vec3(1060, 2320, 0));  // its pivot: the top-right corner
    ExpectRectNear(corner->ScreenRect(), {960, 20, 100, 100});
}

TEST_F(UiRectLayout, TransformMovesAndAnchoredPositionStayInStep) {
    GameObject* canvas = MakeCanvas("canvas");
    RectTransform* rt = MakeRect("panel", canvas, {200, 200}, {0, 100});
    Transform& t = rt->transform();

    // A local move of the Transform (as a slide tween makes) shifts the anchored position.
    t.set_localPosition({-300, 100, 0});
    EXPECT_EQ(rt->anchoredPosition(), Vec2(-300, 100));
    // A world move too: UI world space is screen pixels, y up.
    t.set_position({540, 0, 0});
    EXPECT_NEAR(rt->anchoredPosition().y, -960, 1e-3f);
    ExpectRectNear(rt->ScreenRect(), {440, 1820, 200, 200});
    // And the anchored position drives the Transform.
    rt->set_anchoredPosition({10, 20});
    EXPECT_EQ(t.localPosition(), Vec3(10, 20, 0));

    // Changing the width with stretched anchors goes into the size delta.
    RectTransform* bar = MakeRect("bar", canvas, {0, 50}, {}, {0, 0.5f}, {1, 0.5f});
    bar->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    EXPECT_FLOAT_EQ(bar->rect().width, 300);
    EXPECT_FLOAT_EQ(bar->sizeDelta().x, -780);
}

TEST_F(UiRectLayout, HitTestFollowsRotationAndIgnoresRectsScaledToNothing) {
    GameObject* canvas = MakeCanvas("canvas");
    RectTransform* square = MakeRect("square", canvas, {200, 200});  // centred on (540, 960)
    EXPECT_TRUE(square->ContainsScreenPoint({635, 1055}));
    square->transform().set_localEulerAngles({0, 0, 45});
    EXPECT_FALSE(square->ContainsScreenPoint({635, 1055}));  // the corner turned away
    EXPECT_TRUE(square->ContainsScreenPoint({540 + 135, 960}));  // the diamond reaches 141 along x

    square->transform().set_localEulerAngles({});
    square->transform().set_localScale({0, 0, 1});  // a popup before it scales open
    EXPECT_FALSE(square->ContainsScreenPoint({540, 960}));
}
