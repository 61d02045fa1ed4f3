#pragma once

namespace platform {

class Time;

// Advances every running tween once a frame.
class TweenManager {
public:
    void Update(const Time& time);
};

}  // namespace platform
