#pragma once
#include "platform/sdk/VibrationPort.h"

namespace platform {

// Desktop vibration: a log line per vibration.
class LocalVibration : public VibrationPort {
public:
    void Init() override;
    void Vibrate(int milliseconds) override;
};

}  // namespace platform
