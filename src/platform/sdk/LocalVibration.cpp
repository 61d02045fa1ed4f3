/*
 * Writes the requested length to the log, or a warning in its place when the length is zero or
 * negative.
 */
#include "platform/sdk/LocalVibration.h"

#include "platform/core/Log.h"

namespace platform {

void LocalVibration::Init() { Log::Info("vibration: ready"); }

void LocalVibration::Vibrate(int milliseconds) {
    if (milliseconds <= 0) {
        Log::Warning(Cat("vibration: ignored a vibration of ", milliseconds, " ms"));
        return;
    }
    Log::Info(Cat("vibration: ", milliseconds, " ms"));
}

}  // namespace platform
