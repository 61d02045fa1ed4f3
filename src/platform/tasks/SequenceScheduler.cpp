#include "platform/tasks/SequenceScheduler.h"

namespace platform {

void SequenceScheduler::Update(const Time&) {}

}  // namespace platform
