#pragma once

namespace platform {

class Time;

// Advances the timed sequences (waits in seconds) once a frame.
class SequenceScheduler {
public:
    void Update(const Time& time);
};

}  // namespace platform
