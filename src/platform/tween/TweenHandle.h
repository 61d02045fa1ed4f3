#pragma once
#include <cstdint>
#include <functional>

#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"

namespace platform {

class TweenManager;
struct Tween;

// A small copyable reference to one running tween. Once the tween has completed or been killed
// (or its manager is gone) every call does nothing and IsActive is false.
class TweenHandle {
public:
    TweenHandle() = default;

    TweenHandle& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    // Delay and loops shape the timeline: they are ignored once the tween (or its sequence) has
    // started; a zero-duration tween starts in the call that makes it.
    TweenHandle& SetDelay(float seconds);
    // loops: how many times to play, -1 for endless; 0 counts as 1.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: advance by unscaled time, so the tween runs on while the time scale is 0.
    TweenHandle& SetUpdate(bool unscaledTime);
    // Runs once when the tween completes: never after a kill without completion, never for endless loops.
    TweenHandle& OnComplete(std::function<void()> callback);

    // Stops the tween where it is, or with complete, jumps to its end values and runs OnComplete.
    // A tween inside a sequence is stopped only with its sequence.
    void Kill(bool complete = false);
    bool IsActive() const;
    // Active and past its delay.
    bool IsPlaying() const;

protected:
    friend class TweenManager;
    TweenHandle(uint32_t manager, uint32_t slot, uint32_t generation)
        : manager_(manager), slot_(slot), generation_(generation) {}
    TweenManager* Manager() const;
    Tween* Resolve() const;

private:
    uint32_t manager_ = 0;  // serial of the manager; 0 never names one
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace platform
