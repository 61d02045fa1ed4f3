#pragma once
#include <functional>

#include "platform/tween/TweenHandle.h"

namespace platform {

// A sequence: tweens, pauses and callbacks laid on one timeline, played as one tween (with its own
// delay, loops, ease and OnComplete). A sequence is built before its first update; steps added
// later are refused. A sequence's loops restart or play backwards (Yoyo); Incremental restarts.
class TweenSequenceHandle : public TweenHandle {
public:
    TweenSequenceHandle() = default;

    // The tween starts when everything added before it has ended.
    TweenSequenceHandle& Append(TweenHandle tween);
    // The tween starts together with the tween appended last.
    TweenSequenceHandle& Join(TweenHandle tween);
    TweenSequenceHandle& AppendInterval(float seconds);
    TweenSequenceHandle& AppendCallback(std::function<void()> callback);

private:
    friend class TweenManager;
    TweenSequenceHandle(const TweenHandle& handle) : TweenHandle(handle) {}
};

}  // namespace platform
