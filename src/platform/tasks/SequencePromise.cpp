/*
 * Links a sequence's promise to its Sequence handle and its error handling.
 */
#include "platform/tasks/SequencePromise.h"

#include <exception>

#include "platform/core/Guard.h"
#include "platform/tasks/Sequence.h"

namespace platform {

Sequence SequencePromise::get_return_object() {
    return Sequence(std::coroutine_handle<SequencePromise>::from_promise(*this));
}

// Returning normally leads to final suspension, where Step finds the frame done.
void SequencePromise::unhandled_exception() noexcept {
    RunGuarded("Sequence", [] { std::rethrow_exception(std::current_exception()); });
}

}  // namespace platform
