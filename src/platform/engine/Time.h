/*
 * Runs two clocks side by side, one scaled and one not. BeginFrame takes the real frame delta,
 * derives the scaled delta from it and adds both to the running totals, so the readers see the
 * same values until the next call.
 */
#pragma once
#include <cstdint>

namespace platform {

// Frame time. Game time is scaled: a time scale of 0 stops it, while unscaled time goes on.
class Time {
public:
    void BeginFrame(float unscaledDelta) {
        // A negative delta counts as 0, so it cannot turn either clock back.
        unscaledDeltaTime_ = unscaledDelta < 0 ? 0 : unscaledDelta;
        // A new time scale takes effect here, at the next frame: 0.02 s at scale 0.5 adds 0.01 s.
        deltaTime_ = unscaledDeltaTime_ * timeScale_;
        time_ += deltaTime_;
        unscaledTime_ += unscaledDeltaTime_;
        ++frameCount_;
    }

    float timeScale() const { return timeScale_; }
    void set_timeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double time() const { return time_; }  // scaled seconds since start
    double unscaledTime() const { return unscaledTime_; }
    int64_t frameCount() const { return frameCount_; }

    int targetFrameRate() const { return targetFrameRate_; }
    void set_targetFrameRate(int fps) { targetFrameRate_ = fps; }
    int vSyncCount() const { return vSyncCount_; }
    void set_vSyncCount(int count) { vSyncCount_ = count; }

private:
    float timeScale_ = 1;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    int64_t frameCount_ = 0;
    int targetFrameRate_ = -1;
    int vSyncCount_ = 1;
};

}  // namespace platform
