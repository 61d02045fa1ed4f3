#pragma once
#include <algorithm>
#include <concepts>
#include <coroutine>

#include "platform/tasks/TaskPromiseBase.h"
#include "platform/tasks/TaskScheduler.h"

namespace platform {

// co_await Delay(ms): resumes once that much scaled game time has passed, in the Update step of a
// later frame (a time scale of 0 holds it). A delay that follows a delay counts from the time the
// first one was due, so a chain of them keeps its spacing. Delay(0) waits for the next frame.
class Delay {
public:
    explicit Delay(int milliseconds) : seconds_(std::max(milliseconds, 0) / 1000.0) {}

    bool await_ready() const noexcept { return false; }

    template <class Promise>
        requires std::derived_from<Promise, TaskPromiseBase>
    void await_suspend(std::coroutine_handle<Promise> awaiting) const {
        const auto& core = awaiting.promise().core();
        core->scheduler->WaitDelay(core, seconds_);
    }

    void await_resume() const noexcept {}

private:
    double seconds_;
};

}  // namespace platform
