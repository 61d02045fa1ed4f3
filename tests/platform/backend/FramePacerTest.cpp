#include <gtest/gtest.h>

#include "platform/backend/FramePacer.h"

using namespace platform;
using namespace std::chrono_literals;

namespace {

using Clock = FramePacer::Clock;

TEST(FramePacerTest, KeepsAnEvenSixtyPerSecondBeat) {
    FramePacer pacer;
    pacer.set_targetFrameRate(0);  // not set: the default rate
    const Clock::time_point t0{};
    pacer.BeginFrame(t0);
    // A frame that took 4 ms sleeps to the 16.67 ms mark, not 16.67 ms more.
    EXPECT_EQ(pacer.NextFrameStart(t0 + 4ms), t0 + pacer.period());
    const float step = pacer.BeginFrame(t0 + pacer.period());
    EXPECT_NEAR(step, 1.0f / 60, 1e-4);
    EXPECT_EQ(pacer.NextFrameStart(t0 + pacer.period() + 1ms), t0 + 2 * pacer.period());
}

TEST(FramePacerTest, AnOverrunDoesNotMakeLaterFramesHurry) {
    FramePacer pacer;
    pacer.set_targetFrameRate(60);
    const Clock::time_point t0{};
    pacer.BeginFrame(t0);
    // The frame ran 50 ms: the next one starts at once, and the beat restarts from there.
    const auto late = t0 + 50ms;
    EXPECT_EQ(pacer.NextFrameStart(late), late);
    EXPECT_NEAR(pacer.BeginFrame(late), 0.05f, 1e-4);
    EXPECT_EQ(pacer.NextFrameStart(late + 1ms), late + pacer.period());
}

TEST(FramePacerTest, StallsStepAtMostATenthOfASecond) {
    FramePacer pacer;
    const Clock::time_point t0{};
    pacer.BeginFrame(t0);
    EXPECT_FLOAT_EQ(pacer.BeginFrame(t0 + 3s), FramePacer::kMaxStepSeconds);
    pacer.set_targetFrameRate(30);
    EXPECT_EQ(pacer.period(), std::chrono::nanoseconds(1'000'000'000 / 30));
}

}  // namespace
