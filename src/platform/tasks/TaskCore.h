#pragma once
#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>

#include "platform/engine/ObjectRegistry.h"

namespace platform {

class TaskScheduler;

// The lasting record of one task coroutine. It outlives the coroutine's frame, so that a Task
// handle can still read how the coroutine ended and what it gave back after the frame is gone.
// Only the task machinery (promise, awaiters, scheduler) writes it.
class TaskCore : public std::enable_shared_from_this<TaskCore> {
public:
    enum class State { Running, Completed, Cancelled };

    bool IsOwnerGone() const { return owned && !ObjectRegistry::IsAlive(owner); }

    // An ownerless task awaited for an owner works for that owner: it, and the ownerless tasks it
    // awaits in turn, end with the owner, so that no helper runs on into a destroyed object.
    void AdoptOwner(ObjectId newOwner) {
        for (TaskCore* core = this; core && !core->owned; core = core->awaiting) {
            core->owned = true;
            core->owner = newOwner;
        }
    }

    State state = State::Running;
    std::coroutine_handle<> frame;  // set while the coroutine has neither ended nor been cancelled
    TaskScheduler* scheduler = nullptr;
    ObjectId owner;
    bool owned = false;
    std::shared_ptr<TaskCore> continuation;  // the coroutine awaiting this one
    TaskCore* awaiting = nullptr;            // the task this one awaits; held by its frame meanwhile
    std::exception_ptr error;                // how it failed, if it did

    // When a delay resumed the coroutine, the game time that delay was due: the next delay
    // counts from there, so a chain of delays keeps its exact spacing.
    double clock = 0;
    bool clockValid = false;

    size_t liveIndex = 0;  // position in the scheduler's list of unfinished coroutines
};

}  // namespace platform
