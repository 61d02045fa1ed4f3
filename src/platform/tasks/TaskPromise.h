#pragma once
#include <coroutine>
#include <memory>
#include <utility>

#include "platform/tasks/TaskPromiseBase.h"
#include "platform/tasks/TaskState.h"

namespace platform {

template <class T>
class Task;

// Promise of a coroutine returning Task<T>: keeps the returned value in the task's record.
template <class T>
class TaskPromise : public TaskPromiseBase {
public:
    template <class... Args>
    explicit TaskPromise(const Args&... args) : TaskPromiseBase(args...) {}

    Task<T> get_return_object() {
        auto state = std::make_shared<TaskState<T>>();
        state_ = state.get();
        Attach(state, std::coroutine_handle<TaskPromise>::from_promise(*this));
        return Task<T>(std::move(state));
    }

    template <class U>
    void return_value(U&& value) {
        state_->value.emplace(std::forward<U>(value));
    }

private:
    TaskState<T>* state_ = nullptr;  // kept alive by the base's shared record
};

template <>
class TaskPromise<void> : public TaskPromiseBase {
public:
    template <class... Args>
    explicit TaskPromise(const Args&... args) : TaskPromiseBase(args...) {}

    Task<void> get_return_object();
    void return_void() {}
};

}  // namespace platform
