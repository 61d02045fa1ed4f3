#pragma once
#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/engine/PointerEvent.h"
#include "platform/engine/ui/HeldButton.h"

namespace platform {

class Scene;

// Pointer events queued by the backend (or a test) and handled, in order, at the start of the
// next frame. A press on UI holds the button there down (see HeldButton), which the release over
// it clicks; a press on no UI is a tap on the world, delivered at once. A press in a scroll view
// that travels further than kTapSlop is a drag of the view and clicks nothing. The pointer's state
// for the frame (held, pressed or released in it, moved, wheel turned) is read by scroll views.
class Input {
public:
    struct Pointer {
        bool down = false;
        bool pressedThisFrame = false;
        bool releasedThisFrame = false;
        Vec2 position;       // last known
        Vec2 pressPosition;  // of the last press
        Vec2 delta;          // travel while held, this frame
        float wheel = 0;     // notches turned this frame
    };
    static constexpr float kTapSlop = 12;  // screen pixels

    // A tap: a press and a release at one point.
    void QueueTap(Vec2 screenPoint);
    void QueuePointer(PointerEvent event) { pointerEvents_.push_back(event); }
    void Dispatch(Scene& scene);
    const Pointer& pointer() const { return pointer_; }
    // The button the pointer holds down; none between presses.
    Button* heldButton() const { return heldButton_.button(); }

    bool multiTouchEnabled() const { return multiTouchEnabled_; }
    void set_multiTouchEnabled(bool enabled) { multiTouchEnabled_ = enabled; }

    // While blocked (a full-screen ad covers the game) pointer events are swallowed, not delivered;
    // the cover hears each release through onBlockedTap (its close control), if it gave one.
    bool blocked() const { return blocked_; }
    void set_blocked(bool blocked, std::function<void(Vec2)> onBlockedTap = {}) {
        blocked_ = blocked;
        onBlockedTap_ = blocked ? std::move(onBlockedTap) : nullptr;
    }

private:
    void Apply(Scene& scene, const PointerEvent& event);
    void Press(Scene& scene, Vec2 screenPoint);
    // The held pointer reached the point: a press in a scroll view let go of its button once it
    // travelled too far for a tap.
    void Travel(Vec2 screenPoint);

    std::vector<PointerEvent> pointerEvents_;
    Pointer pointer_;
    HeldButton heldButton_;
    bool pressInScrollView_ = false;
    float pressTravel_ = 0;  // farthest the held pointer has been from its press
    bool multiTouchEnabled_ = true;
    bool blocked_ = false;
    std::function<void(Vec2)> onBlockedTap_;
};

}  // namespace platform
