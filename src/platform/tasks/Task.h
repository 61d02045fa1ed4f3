#pragma once
#include <cassert>
#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/tasks/TaskPromise.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/tasks/TaskState.h"

namespace platform {

// A coroutine on the frame loop. It starts at once, running inside the call that starts it up to
// its first wait, and is resumed by the running engine's TaskScheduler. Dropping the Task does not
// stop it: the coroutine runs on until it ends. Awaiting the Task gives the coroutine's value when
// it ends (at once when it already has) or rethrows the exception it ended with.
//
// A coroutine belongs to an owner (see Owner): once the owner is destroyed it is cancelled, never
// resumed again and its frame freed, and so is every coroutine awaiting it. An ownerless task
// takes the owner of the coroutine that awaits it. An exception that ends
// a coroutine nobody awaits is logged; the game goes on. Main thread only.
template <class T = void>
class Task {
public:
    using promise_type = TaskPromise<T>;

    Task() = default;
    Task(Task&&) noexcept = default;
    Task& operator=(Task&&) noexcept = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    // Ended with a value or an exception.
    bool IsCompleted() const { return state_ && state_->state == TaskCore::State::Completed; }
    // Ended because its owner, or a task it awaited, went away.
    bool IsCancelled() const { return state_ && state_->state == TaskCore::State::Cancelled; }

    auto operator co_await() const& { return Awaiter(state_, false); }
    auto operator co_await() && { return Awaiter(state_, true); }

private:
    friend class TaskPromise<T>;
    explicit Task(std::shared_ptr<TaskState<T>> state) : state_(std::move(state)) {}

    class Awaiter {
    public:
        Awaiter(std::shared_ptr<TaskState<T>> state, bool moveValue) : state_(std::move(state)), move_(moveValue) {
            assert(state_ && "awaiting an empty Task");
        }

        bool await_ready() const noexcept { return state_->state == TaskCore::State::Completed; }

        template <class Promise>
            requires std::derived_from<Promise, TaskPromiseBase>
        void await_suspend(std::coroutine_handle<Promise> awaiting) {
            std::shared_ptr<TaskCore> waiter = awaiting.promise().core();
            if (state_->state == TaskCore::State::Cancelled) {
                // Nothing will ever resume the awaiting coroutine: it goes too. Its frame, and this
                // awaiter in it, are gone once Cancel returns.
                waiter->scheduler->Cancel(std::move(waiter));
                return;
            }
            assert(!state_->continuation && "a Task is awaited by one coroutine at a time");
            waiter->awaiting = state_.get();
            if (waiter->owned) state_->AdoptOwner(waiter->owner);
            state_->continuation = std::move(waiter);
        }

        T await_resume() {
            if (state_->error) std::rethrow_exception(state_->error);
            if constexpr (!std::is_void_v<T>) {
                if constexpr (std::is_copy_constructible_v<T>)
                    if (!move_) return *state_->value;  // the Task may be awaited again
                return std::move(*state_->value);
            }
        }

    private:
        std::shared_ptr<TaskState<T>> state_;
        bool move_;
    };

    std::shared_ptr<TaskState<T>> state_;
};

inline Task<void> TaskPromise<void>::get_return_object() {
    auto state = std::make_shared<TaskState<void>>();
    Attach(state, std::coroutine_handle<TaskPromise>::from_promise(*this));
    return Task<void>(std::move(state));
}

}  // namespace platform
