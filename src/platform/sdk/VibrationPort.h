#pragma once

namespace platform {

// The device's vibrator. Main thread only.
class VibrationPort {
public:
    virtual ~VibrationPort() = default;
    virtual void Init() = 0;
    // One vibration of the given length.
    virtual void Vibrate(int milliseconds) = 0;
};

}  // namespace platform
