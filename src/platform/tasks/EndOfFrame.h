#pragma once
#include <concepts>
#include <coroutine>

#include "platform/tasks/TaskPromiseBase.h"
#include "platform/tasks/TaskScheduler.h"

namespace platform {

// co_await EndOfFrame(): resumes at the end of the current frame, after sequences and tweens and
// before deferred destroys. Awaited while the end-of-frame waits are being resumed, it waits for
// the end of the next frame.
class EndOfFrame {
public:
    bool await_ready() const noexcept { return false; }

    template <class Promise>
        requires std::derived_from<Promise, TaskPromiseBase>
    void await_suspend(std::coroutine_handle<Promise> awaiting) const {
        const auto& core = awaiting.promise().core();
        core->scheduler->WaitEndOfFrame(core);
    }

    void await_resume() const noexcept {}
};

}  // namespace platform
