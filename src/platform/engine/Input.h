#pragma once
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class Scene;

// Taps queued by the backend (or a test) and delivered at the start of the next frame.
class Input {
public:
    void QueueTap(Vec2 screenPoint) { pending_.push_back(screenPoint); }
    void Dispatch(Scene& scene);

    bool multiTouchEnabled() const { return multiTouchEnabled_; }
    void set_multiTouchEnabled(bool enabled) { multiTouchEnabled_ = enabled; }

    // While blocked (a full-screen ad covers the game) taps are swallowed, not delivered.
    bool blocked() const { return blocked_; }
    void set_blocked(bool blocked) { blocked_ = blocked; }

private:
    std::vector<Vec2> pending_;
    bool multiTouchEnabled_ = true;
    bool blocked_ = false;
};

}  // namespace platform
