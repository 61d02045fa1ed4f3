/*
 * Collects steps under a lock and runs each drained batch in posting order outside it, so a step
 * may post another for the next Drain.
 */
#include "platform/sdk/DispatchQueue.h"

#include "platform/core/Guard.h"

namespace platform {

void DispatchQueue::Post(std::function<void()> step) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(step));
}

void DispatchQueue::Drain() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(mutex_);
        due.swap(pending_);
    }
    for (auto& step : due) RunGuarded("dispatched step", step);
}

}  // namespace platform
