/*
 * Divides a scroll view into pages and moves it between them. NextPage and PreviousPage end in
 * GoToPage, which records the page, starts the snap and then tells the handler. Update carries an
 * animated snap on, one step a frame, until it arrives. The page count and scroll direction are
 * looked up at each use, so pages added later are counted.
 */
#include "platform/engine/ui/ScrollSnap.h"

#include <algorithm>

#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"

namespace platform {

ScrollRect* ScrollSnap::Scroll() const {
    ScrollRect* scroll = GetComponent<ScrollRect>();
    if (!scroll) Log::Warning(Cat("ScrollSnap on '", gameObject().name(), "' has no ScrollRect on its object"));
    return scroll;
}

bool ScrollSnap::Horizontal(const ScrollRect& scroll) const { return scroll.horizontal() || !scroll.vertical(); }

int ScrollSnap::pageCount() const {
    const ScrollRect* scroll = GetComponent<ScrollRect>();
    const RectTransform* content = scroll ? scroll->content() : nullptr;
    return content ? static_cast<int>(content->gameObject().childCount()) : 0;
}

void ScrollSnap::GoToPage(int page) {
    const int count = pageCount();
    if (count == 0) {
        Scroll();  // logs when the scroll view is missing
        return;
    }
    // NextPage and PreviousPage may pass an index one beyond the ends. It settles on the current
    // page here, so the handler is not called.
    page = std::clamp(page, 0, count - 1);
    const bool changed = page != currentPage_;
    // Stored before the handler runs, so the handler finds the new page in currentPage. It is
    // called once the snap has begun, not when an animated one arrives.
    currentPage_ = page;
    SnapTo(page, true);
    if (changed && onPageChanged_) RunGuarded("page changed", [this, page] { onPageChanged_(page); });
}

void ScrollSnap::NextPage() {
    const int count = pageCount();
    // With three pages, the one after page 2 is 0 when wrapping; otherwise 3 is passed on and
    // clamped to 2.
    GoToPage(wrap_ && count > 0 && currentPage_ >= count - 1 ? 0 : currentPage_ + 1);
}

void ScrollSnap::PreviousPage() {
    const int count = pageCount();
    GoToPage(wrap_ && count > 0 && currentPage_ <= 0 ? count - 1 : currentPage_ - 1);
}

// Page k of n sits at k / (n - 1) across the scroll range; page 0 is the top of a vertical view,
// which is its normalized position 1.
float ScrollSnap::PagePosition(int page) const {
    const int count = pageCount();
    // Of five pages, page 1 lies at 1 / 4 = 0.25, which becomes 0.75 in a vertical view. A single
    // page would divide by zero, so it takes 0.
    const float along = count > 1 ? static_cast<float>(page) / static_cast<float>(count - 1) : 0.0f;
    const ScrollRect* scroll = GetComponent<ScrollRect>();
    return scroll && !Horizontal(*scroll) ? 1.0f - along : along;
}

float ScrollSnap::ScrollPosition() const {
    const ScrollRect* scroll = GetComponent<ScrollRect>();
    if (!scroll) return 0;
    return Horizontal(*scroll) ? scroll->horizontalNormalizedPosition() : scroll->verticalNormalizedPosition();
}

void ScrollSnap::SetScrollPosition(float position) {
    ScrollRect* scroll = GetComponent<ScrollRect>();
    if (!scroll) return;
    if (Horizontal(*scroll))
        scroll->set_horizontalNormalizedPosition(position);
    else
        scroll->set_verticalNormalizedPosition(position);
}

void ScrollSnap::SnapTo(int page, bool animate) {
    snapTo_ = PagePosition(page);
    if (!animate || snapDuration_ <= 0) {
        // Ends a snap still in progress, which would otherwise pull the view away again in the
        // next Update.
        snapping_ = false;
        SetScrollPosition(snapTo_);
        return;
    }
    // Starts from where the view is now, so a snap begun during another goes on without a jump.
    snapFrom_ = ScrollPosition();
    snapElapsed_ = 0;
    snapping_ = true;
}

void ScrollSnap::Start() {
    if (pageCount() > 0) SnapTo(std::clamp(currentPage_, 0, pageCount() - 1), false);
}

void ScrollSnap::Update() {
    if (!snapping_) return;
    Engine* engine = Engine::CurrentOrNull();
    snapElapsed_ += engine ? engine->time().unscaledDeltaTime() : 0;
    // Capped at 1, so a long frame lands on the target and not beyond it.
    const float t = std::min(1.0f, snapElapsed_ / snapDuration_);
    // Halfway through the time, t = 0.5 gives 1 - 0.25 = 0.75 of the distance.
    const float eased = 1 - (1 - t) * (1 - t);  // out-quad: quick start, gentle stop
    SetScrollPosition(Lerp(snapFrom_, snapTo_, eased));
    if (t >= 1) snapping_ = false;
}

}  // namespace platform
