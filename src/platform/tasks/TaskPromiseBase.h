#pragma once
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>

#include "platform/tasks/Owner.h"
#include "platform/tasks/TaskCore.h"
#include "platform/tasks/TaskScheduler.h"

namespace platform {

// What the promise of every task coroutine shares: the owner taken from the coroutine's
// arguments, its record, an eager start and an end that hands over to the awaiting coroutine.
class TaskPromiseBase {
public:
    template <class... Args>
    explicit TaskPromiseBase(const Args&... args) : owner_(CoroutineOwner(args...)) {}

    // Eager: the body runs inside the call that starts it, up to its first wait.
    std::suspend_never initial_suspend() noexcept { return {}; }

    auto final_suspend() noexcept { return FinalStep{}; }

    void unhandled_exception() noexcept { core_->error = std::current_exception(); }

    const std::shared_ptr<TaskCore>& core() const { return core_; }

protected:
    // Gives the new coroutine its record and enters it with the running engine's scheduler.
    void Attach(std::shared_ptr<TaskCore> core, std::coroutine_handle<> frame);

private:
    // Frees the frame at once and continues with the awaiting coroutine, if there is one.
    struct FinalStep {
        bool await_ready() const noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> frame) noexcept {
            std::shared_ptr<TaskCore> core = frame.promise().core_;  // the frame's copy goes with it
            TaskScheduler* scheduler = core->scheduler;
            return scheduler->Finish(std::move(core), frame);
        }
        void await_resume() const noexcept {}
    };

    std::optional<ObjectId> owner_;
    std::shared_ptr<TaskCore> core_;
};

}  // namespace platform
