#pragma once

namespace platform {

class Time;

// Resumes waiting coroutines: delays, wait-until and next frame in Update, end-of-frame waits
// in RunEndOfFrame.
class TaskScheduler {
public:
    void Update(const Time& time);
    void RunEndOfFrame();
};

}  // namespace platform
