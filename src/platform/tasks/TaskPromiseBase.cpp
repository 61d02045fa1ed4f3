/*
 * Fills in a task's record before its body starts, so the first wait finds it ready.
 */
#include "platform/tasks/TaskPromiseBase.h"

#include "platform/engine/Engine.h"

namespace platform {

void TaskPromiseBase::Attach(std::shared_ptr<TaskCore> core, std::coroutine_handle<> frame) {
    core->frame = frame;
    core->owned = owner_.has_value();
    core->owner = owner_.value_or(ObjectId{});
    core->scheduler = &Engine::Current().tasks();
    core->scheduler->Register(*core);
    // Moved last, since the lines above use core.
    core_ = std::move(core);
}

}  // namespace platform
