#pragma once
#include <coroutine>

#include "platform/tasks/SequencePromise.h"

namespace platform {

// co_await WaitForSeconds(s) inside a Sequence: resumes at the first sequence update at which s
// seconds of scaled game time have passed since the step began; 0 waits until the next sequence
// update. The step after a wait begins at the time the wait was due, so consecutive waits add up
// exactly however the frames fall.
class WaitForSeconds {
public:
    explicit WaitForSeconds(float seconds) : seconds_(seconds > 0 ? seconds : 0) {}  // NaN too

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<SequencePromise> sequence) const noexcept {
        SequencePromise& promise = sequence.promise();
        promise.due = promise.clock + seconds_;
    }
    void await_resume() const noexcept {}

private:
    float seconds_;
};

}  // namespace platform
