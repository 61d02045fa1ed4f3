/*
 * Checks paging on top of a scroll view: page requests go to the snap component, which moves the
 * scroll position and reports the new page through a callback. The fixture collects those reports
 * in a list, so tests can check both their order and that no extra ones came. Page changes are
 * driven by direct calls and by taps on arrow buttons.
 */
#include <vector>

#include "UiTestFixture.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/ScrollSnap.h"
#include "platform/engine/ui/UiInput.h"

using namespace platform;

namespace {
// Three 400-wide pages side by side behind a 400 x 400 viewport at the screen centre.
class UiScrollSnap : public UiTestFixture {
protected:
    void SetUp() override {
        // The base sets the screen size first, so the canvas built next is laid out at scale 1.
        UiTestFixture::SetUp();
        canvas = MakeCanvas("canvas");
        RectTransform* viewport = MakeRect("viewport", canvas, {400, 400});
        RectTransform* content = MakeRect("content", &viewport->gameObject(), {1200, 400}, {}, {0, 1}, {0, 1}, {0, 1});
        for (int i = 0; i < 3; ++i) MakeRect("page", &content->gameObject(), {400, 400}, {200.0f + 400 * i, -200});
        scroll = viewport->gameObject().AddComponent<ScrollRect>();
        scroll->set_content(content);
        scroll->set_vertical(false);
        snap = viewport->gameObject().AddComponent<ScrollSnap>();
        snap->set_onPageChanged([this](int page) { changes.push_back(page); });
    }

    Button* MakeArrow(Vec2 position) {
        RectTransform* rt = MakeRect("arrow", canvas, {100, 100}, position);
        rt->gameObject().AddComponent<Image>();
        return rt->gameObject().AddComponent<Button>();
    }

    GameObject* canvas = nullptr;
    ScrollRect* scroll = nullptr;
    ScrollSnap* snap = nullptr;
    std::vector<int> changes;
};
}  // namespace

TEST_F(UiScrollSnap, PagesClampAndReportOnlyRealChanges) {
    EXPECT_EQ(snap->pageCount(), 3);
    // Of these five calls just two change the page: GoToPage(7) is clamped to index 2, and the
    // last PreviousPage goes from 2 to 1. The engine is never stepped here, yet each position is
    // final as soon as it is read.
    snap->PreviousPage();  // already first
    snap->GoToPage(7);
    EXPECT_EQ(snap->currentPage(), 2);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1, 1e-4f);
    snap->NextPage();  // already last
    snap->GoToPage(2);
    snap->PreviousPage();
    // Three pages leave two steps between the ends, so page 1 sits at 1 / 2 = 0.5.
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f, 1e-4f);
    EXPECT_EQ(changes, (std::vector<int>{2, 1}));

    snap->set_wrap(true);
    // Starting from page 1, the calls go to 2, wrap to 0, then wrap backwards to 2.
    snap->NextPage();
    snap->NextPage();  // past the last: back to the first
    snap->PreviousPage();
    EXPECT_EQ(changes, (std::vector<int>{2, 1, 2, 0, 2}));
}

TEST_F(UiScrollSnap, SnapMovesOverItsDurationOnUnscaledTime) {
    engine.Step(0.016f);  // started
    snap->set_snapDuration(0.2f);
    engine.time().set_timeScale(0);  // a paused game still pages
    snap->GoToPage(1);
    // The page is reported when the move begins, while the content is still at its old position.
    EXPECT_EQ(changes, std::vector<int>{1});
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0, 1e-4f);
    // Half of the 0.2 s duration; a linear move from 0 to 0.5 would be at 0.25 here.
    engine.Step(0.1f);
    const float halfway = scroll->horizontalNormalizedPosition();
    EXPECT_GT(halfway, 0.25f);  // eased out: past the linear midpoint
    EXPECT_LT(halfway, 0.5f);
    engine.Step(0.1f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f, 1e-4f);
}

TEST_F(UiScrollSnap, ArrowButtonTapsTurnThePages) {
    // A local copy lets the handlers capture the pointer itself instead of the fixture. It is also
    // passed as each handler's owner.
    ScrollSnap* pages = snap;
    // Offsets are from the canvas centre at x 540, so the arrows are centred on x 140 and 940,
    // clear of the viewport's 340 to 740.
    MakeArrow({-400, 0})->AddOnClick([pages] { pages->PreviousPage(); }, pages);
    MakeArrow({400, 0})->AddOnClick([pages] { pages->NextPage(); }, pages);

    EXPECT_TRUE(DispatchUiTap(scene, {940, 960}));
    EXPECT_TRUE(DispatchUiTap(scene, {940, 960}));
    EXPECT_TRUE(DispatchUiTap(scene, {140, 960}));
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 1}));
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f, 1e-4f);
}
