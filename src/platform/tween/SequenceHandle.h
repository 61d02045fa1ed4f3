#pragma once
#include <functional>

#include "platform/tween/TweenHandle.h"

namespace platform {

// A sequence: tweens, pauses and callbacks laid on one timeline, played as one tween (with its own
// delay, loops, ease and OnComplete). A sequence is built before its first update; steps added
// later are refused. A sequence's loops restart or play backwards (Yoyo); Incremental restarts.
class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;

    // The tween starts when everything added before it has ended.
    SequenceHandle& Append(TweenHandle tween);
    // The tween starts together with the tween appended last.
    SequenceHandle& Join(TweenHandle tween);
    SequenceHandle& AppendInterval(float seconds);
    SequenceHandle& AppendCallback(std::function<void()> callback);

private:
    friend class TweenManager;
    SequenceHandle(const TweenHandle& handle) : TweenHandle(handle) {}
};

}  // namespace platform
