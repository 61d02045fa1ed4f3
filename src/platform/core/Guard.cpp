/*
 * Logs guarded failures here so Guard.h need not include Log.h.
 */
#include "platform/core/Guard.h"

#include "platform/core/Log.h"

namespace platform {

void LogGuardFailure(const char* what, const char* message) { Log::Error(Cat(what, " failed: ", message)); }

}  // namespace platform
