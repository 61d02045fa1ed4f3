/*
 * Keeps a frame deadline that moves on by one period per BeginFrame, which therefore has to be
 * called once per frame. Times are passed in by the caller, so nothing here reads the clock or
 * sleeps.
 */
#include "platform/backend/FramePacer.h"

#include <algorithm>

namespace platform {

void FramePacer::set_targetFrameRate(int framesPerSecond) {
    const int rate = framesPerSecond > 0 ? framesPerSecond : kDefaultRate;
    period_ = std::chrono::nanoseconds(1'000'000'000 / rate);
}

float FramePacer::BeginFrame(Clock::time_point now) {
    if (!started_) {
        started_ = true;
        frameStart_ = now;
        deadline_ = now + period_;
        return std::chrono::duration<float>(period_).count();
    }
    const float step = std::chrono::duration<float>(now - frameStart_).count();
    frameStart_ = now;
    // Keep an even beat while on time; start afresh from now after an overrun.
    deadline_ = now > deadline_ + period_ ? now + period_ : deadline_ + period_;
    return std::clamp(step, 0.0f, kMaxStepSeconds);
}

FramePacer::Clock::time_point FramePacer::NextFrameStart(Clock::time_point now) const {
    return started_ ? std::max(deadline_, now) : now;
}

}  // namespace platform
