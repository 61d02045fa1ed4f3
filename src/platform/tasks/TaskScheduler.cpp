#include "platform/tasks/TaskScheduler.h"

namespace platform {

void TaskScheduler::Update(const Time&) {}
void TaskScheduler::RunEndOfFrame() {}

}  // namespace platform
