#pragma once
#include <coroutine>
#include <utility>

#include "platform/tasks/SequencePromise.h"

namespace platform {

// A timed sequence: a coroutine that waits with co_await WaitForSeconds(s). Calling the coroutine
// only builds it; SequenceScheduler::Run starts it (its first step runs inside Run) and returns
// the handle that stops it. A sequence that is never run is freed unrun. Like tasks, a sequence
// belongs to an owner (see Owner) and ends, never resumed again, once its owner is destroyed.
class Sequence {
public:
    using promise_type = SequencePromise;

    Sequence(Sequence&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            if (frame_) frame_.destroy();
            frame_ = std::exchange(other.frame_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() {
        if (frame_) frame_.destroy();
    }

    // Hands the coroutine over to the scheduler.
    std::coroutine_handle<SequencePromise> Release() { return std::exchange(frame_, {}); }

private:
    friend class SequencePromise;
    explicit Sequence(std::coroutine_handle<SequencePromise> frame) : frame_(frame) {}

    std::coroutine_handle<SequencePromise> frame_;
};

}  // namespace platform
