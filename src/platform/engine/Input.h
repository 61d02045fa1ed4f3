#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/engine/PointerEvent.h"

namespace platform {

class Scene;

// Taps and pointer events queued by the backend (or a test) and handled at the start of the
// next frame. The pointer's state for the frame (held, pressed or released in it, moved, wheel
// turned) is read by scroll views. A tap that lands in a scroll view the player can drag waits
// for the pointer's release while the pointer is held, and is dropped when the pointer travelled
// further than kTapSlop in between: it was a drag of the list, not a tap on what lies in it.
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

    void QueueTap(Vec2 screenPoint) { pending_.push_back(screenPoint); }
    void QueuePointer(PointerEvent event) { pointerEvents_.push_back(event); }
    void Dispatch(Scene& scene);
    const Pointer& pointer() const { return pointer_; }

    bool multiTouchEnabled() const { return multiTouchEnabled_; }
    void set_multiTouchEnabled(bool enabled) { multiTouchEnabled_ = enabled; }

    // While blocked (a full-screen ad covers the game) taps are swallowed, not delivered; the
    // cover hears them through onBlockedTap (its close control), if it gave one.
    bool blocked() const { return blocked_; }
    void set_blocked(bool blocked, std::function<void(Vec2)> onBlockedTap = {}) {
        blocked_ = blocked;
        onBlockedTap_ = blocked ? std::move(onBlockedTap) : nullptr;
    }

private:
    // Applies one pointer event; a held tap is delivered or dropped on the release.
    void Apply(Scene& scene, const PointerEvent& event);

    std::vector<Vec2> pending_;
    std::vector<PointerEvent> pointerEvents_;
    Pointer pointer_;
    std::optional<Vec2> heldTap_;
    float pressTravel_ = 0;  // farthest the held pointer has been from its press
    bool multiTouchEnabled_ = true;
    bool blocked_ = false;
    std::function<void(Vec2)> onBlockedTap_;
};

}  // namespace platform
