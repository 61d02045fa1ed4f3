#pragma once
#include <functional>

#include "platform/engine/Component.h"

namespace platform {

class ScrollRect;

// Pages of a scroll view: each child of the ScrollRect's content (on the same object) is one page,
// side by side along the scroll view's direction (horizontal unless only vertical is set; page 0
// at the left or top). Going to a page moves the scroll view to it, at once or over the snap
// duration, and tells the page-changed handler. Pages outside the range are clamped; with wrap,
// the next page after the last is the first and the one before the first is the last.
class ScrollSnap : public Component {
public:
    int pageCount() const;
    int currentPage() const { return currentPage_; }
    void GoToPage(int page);
    void NextPage();
    void PreviousPage();

    bool wrap() const { return wrap_; }
    void set_wrap(bool wrap) { wrap_ = wrap; }
    // Seconds of unscaled time a snap takes; 0 jumps.
    float snapDuration() const { return snapDuration_; }
    void set_snapDuration(float seconds) { snapDuration_ = seconds < 0 ? 0 : seconds; }
    void set_onPageChanged(std::function<void(int page)> handler) { onPageChanged_ = std::move(handler); }

    void Start() override;
    void Update() override;

private:
    ScrollRect* Scroll() const;
    bool Horizontal(const ScrollRect& scroll) const;
    float PagePosition(int page) const;
    float ScrollPosition() const;
    void SetScrollPosition(float position);
    void SnapTo(int page, bool animate);

    int currentPage_ = 0;
    bool wrap_ = false;
    float snapDuration_ = 0;
    std::function<void(int)> onPageChanged_;
    bool snapping_ = false;
    float snapFrom_ = 0, snapTo_ = 0, snapElapsed_ = 0;
};

}  // namespace platform
