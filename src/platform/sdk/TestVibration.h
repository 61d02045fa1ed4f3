#pragma once
#include <vector>

#include "platform/sdk/VibrationPort.h"

namespace platform {

// Test double: records what the game asked of the vibrator.
class TestVibration : public VibrationPort {
public:
    void Init() override { ++initCount; }
    void Vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }

    int initCount = 0;
    std::vector<int> vibrations;  // milliseconds, in call order
};

}  // namespace platform
