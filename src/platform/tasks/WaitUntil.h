#pragma once
#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "platform/tasks/TaskPromiseBase.h"
#include "platform/tasks/TaskScheduler.h"

namespace platform {

// co_await WaitUntil(condition): goes on at once when the condition already holds; otherwise the
// condition is tested once a frame in the Update step and the coroutine resumes when it holds.
// An exception thrown by the condition is rethrown inside the waiting coroutine.
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> condition) : condition_(std::move(condition)) {}

    bool await_ready() const { return condition_(); }

    template <class Promise>
        requires std::derived_from<Promise, TaskPromiseBase>
    void await_suspend(std::coroutine_handle<Promise> awaiting) {
        const auto& core = awaiting.promise().core();
        core->scheduler->WaitCondition(core, *this);
    }

    void await_resume() const {
        if (error_) std::rethrow_exception(error_);
    }

    // The scheduler's test: true when the coroutine should resume, also when the condition threw.
    bool Holds() noexcept {
        try {
            return condition_();
        } catch (...) {
            error_ = std::current_exception();
            return true;
        }
    }

private:
    std::function<bool()> condition_;
    std::exception_ptr error_;
};

}  // namespace platform
