#pragma once
#include <coroutine>
#include <optional>

#include "platform/tasks/Owner.h"

namespace platform {

class Sequence;

// Promise of a timed sequence: created suspended, started and advanced only by the
// SequenceScheduler, which reads the time the sequence waits for from here.
class SequencePromise {
public:
    template <class... Args>
    explicit SequencePromise(const Args&... args) : owner(CoroutineOwner(args...)) {}

    Sequence get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() noexcept;  // logs; the sequence ends

    std::optional<ObjectId> owner;
    double clock = 0;  // game time the current step stands at
    double due = 0;    // game time the sequence waits for
};

}  // namespace platform
