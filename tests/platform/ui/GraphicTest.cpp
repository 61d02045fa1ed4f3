/*
 * Checks two sums that decide how a graphic is drawn: the local rectangle left by a partial fill,
 * and the alpha an object gets from the groups on itself and its ancestors. Both are read straight
 * from the components, without stepping the engine.
 */
#include "UiTestFixture.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"

using namespace platform;

namespace {
class UiGraphics : public UiTestFixture {};
}  // namespace

TEST_F(UiGraphics, FilledImageDrawsItsFractionFromTheChosenEdge) {
    RectTransform* rt = MakeRect("bar", MakeCanvas("canvas"), {200, 40});  // local x [-100, 100], y [-20, 20]
    Image* bar = rt->gameObject().AddComponent<Image>();
    ExpectRectNear(bar->DrawnLocalRect(), {-100, -20, 200, 40});  // simple: the whole rect

    bar->set_type(Image::Type::Filled);
    bar->set_fillAmount(0.25f);
    ExpectRectNear(bar->DrawnLocalRect(), {-100, -20, 50, 40});
    // The quarter fill is still 200 * 0.25 = 50 wide, but now ends at the right edge, so it starts
    // at 100 - 50 = 50.
    bar->set_fillOrigin(Image::FillOrigin::End);
    ExpectRectNear(bar->DrawnLocalRect(), {50, -20, 50, 40});
    // The origin is still End, which for a vertical fill is the top: 40 * 0.25 = 10 high, from y
    // 20 - 10 = 10.
    bar->set_fillMethod(Image::FillMethod::Vertical);
    ExpectRectNear(bar->DrawnLocalRect(), {-100, 10, 200, 10});

    bar->set_fillAmount(1.7f);
    EXPECT_EQ(bar->fillAmount(), 1);
    bar->set_fillAmount(-0.2f);
    EXPECT_EQ(bar->fillAmount(), 0);
}

TEST_F(UiGraphics, NestedGroupAlphasMultiplyAndADisabledGroupCountsForNothing) {
    GameObject* canvas = MakeCanvas("canvas");
    GameObject* popup = &MakeRect("popup", canvas)->gameObject();
    GameObject* icon = &MakeRect("icon", popup)->gameObject();
    popup->AddComponent<CanvasGroup>()->set_alpha(0.5f);
    CanvasGroup* iconGroup = icon->AddComponent<CanvasGroup>();
    iconGroup->set_alpha(0.3f);

    EXPECT_NEAR(CanvasGroup::AlphaFor(*icon), 0.15f, 1e-6f);
    EXPECT_NEAR(CanvasGroup::AlphaFor(*popup), 0.5f, 1e-6f);
    // With its own group off, the icon keeps only the popup's 0.5 instead of 0.5 * 0.3 = 0.15.
    iconGroup->set_enabled(false);
    EXPECT_NEAR(CanvasGroup::AlphaFor(*icon), 0.5f, 1e-6f);
}
