#pragma once
#include <chrono>

namespace platform {

// Paces a frame loop to a target rate without vertical sync: each frame starts one period
// after the previous start, and the loop sleeps until then. A frame that overran does not
// make the next ones hurry to catch up; the step time is capped so that a stall (a dragged
// window, a debugger) does not jump the game ahead.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kDefaultRate = 60;
    static constexpr float kMaxStepSeconds = 0.1f;

    // A rate of 0 or less (not set) paces at the default rate.
    void set_targetFrameRate(int framesPerSecond);
    Clock::duration period() const { return period_; }

    // At the start of a frame: seconds of game to step, since the previous frame's start.
    float BeginFrame(Clock::time_point now);
    // When the next frame should start.
    Clock::time_point NextFrameStart(Clock::time_point now) const;

private:
    Clock::duration period_ = std::chrono::nanoseconds(1'000'000'000 / kDefaultRate);
    bool started_ = false;
    Clock::time_point frameStart_;
    Clock::time_point deadline_;
};

}  // namespace platform
