#pragma once
#include <concepts>
#include <coroutine>

#include "platform/tasks/TaskPromiseBase.h"
#include "platform/tasks/TaskScheduler.h"

namespace platform {

// co_await NextFrame(): resumes in the Update step of the next frame.
class NextFrame {
public:
    bool await_ready() const noexcept { return false; }

    template <class Promise>
        requires std::derived_from<Promise, TaskPromiseBase>
    void await_suspend(std::coroutine_handle<Promise> awaiting) const {
        const auto& core = awaiting.promise().core();
        core->scheduler->WaitNextFrame(core);
    }

    void await_resume() const noexcept {}
};

}  // namespace platform
