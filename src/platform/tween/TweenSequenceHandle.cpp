/*
 * Builds a sequence step by step: each call looks the sequence up again through the handle, passes
 * one step to the manager and returns the same handle, so calls chain. When the lookup finds
 * nothing, the step is dropped and the chain goes on.
 */
#include "platform/tween/TweenSequenceHandle.h"

#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace platform {

TweenSequenceHandle& TweenSequenceHandle::Append(TweenHandle tween) {
    if (Tween* sequence = Resolve()) Manager()->AddToSequence(*sequence, tween, false);
    return *this;
}

TweenSequenceHandle& TweenSequenceHandle::Join(TweenHandle tween) {
    if (Tween* sequence = Resolve()) Manager()->AddToSequence(*sequence, tween, true);
    return *this;
}

TweenSequenceHandle& TweenSequenceHandle::AppendInterval(float seconds) {
    SequenceEntry entry;
    entry.kind = SequenceEntry::Kind::Interval;
    // A negative pause counts as none: -0.5 is stored as 0.
    entry.interval = seconds < 0 ? 0 : seconds;
    if (Tween* sequence = Resolve()) Manager()->AddEntry(*sequence, std::move(entry));
    return *this;
}

TweenSequenceHandle& TweenSequenceHandle::AppendCallback(std::function<void()> callback) {
    SequenceEntry entry;
    entry.kind = SequenceEntry::Kind::Callback;
    entry.callback = std::move(callback);
    if (Tween* sequence = Resolve()) Manager()->AddEntry(*sequence, std::move(entry));
    return *this;
}

}  // namespace platform
