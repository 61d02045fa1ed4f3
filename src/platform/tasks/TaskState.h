#pragma once
#include <optional>

#include "platform/tasks/TaskCore.h"

namespace platform {

// A task's record together with the value its coroutine returns.
template <class T>
class TaskState : public TaskCore {
public:
    std::optional<T> value;
};

template <>
class TaskState<void> : public TaskCore {};

}  // namespace platform
