/*
 * Checks how SequenceScheduler runs coroutines: calling one only builds a Sequence, Run starts it
 * and returns a handle, and each engine step resumes those whose wait is over. The coroutines
 * report through counters held by the test, one for steps done and one for frames still allocated.
 * With these the tests pin down timing, stopping, ownership and failure.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/tasks/Sequence.h"
#include "platform/tasks/SequenceScheduler.h"
#include "platform/tasks/WaitForSeconds.h"

using namespace platform;

namespace {

// Lives as a local of a sequence: counts the frames still allocated.
class FrameProbe {
public:
    // A coroutine's locals are destroyed with its frame, so a count back at zero proves that the
    // frame was freed, whether the sequence finished or was stopped.
    explicit FrameProbe(int& alive) : alive_(alive) { ++alive_; }
    ~FrameProbe() { --alive_; }

private:
    int& alive_;
};

struct Steps {
    int alive = 0;
    int done = 0;  // steps completed
};

// Counts one step, waits, counts the next, `waits` times.
Sequence Counting(Steps& steps, float seconds, int waits) {
    FrameProbe probe(steps.alive);
    ++steps.done;
    // A full run leaves done at 1 + waits; with no waits the sequence ends within its first step.
    for (int i = 0; i < waits; ++i) {
        co_await WaitForSeconds(seconds);
        ++steps.done;
    }
}

Sequence CoinRun(int& lastFrame) {
    co_await WaitForSeconds(0.5f);
    for (int i = 0; i < 10; ++i) co_await WaitForSeconds(0.08f);
    lastFrame = static_cast<int>(Engine::Current().time().frameCount());
}

// The handle comes by reference because Run returns it only after the first step has run. The wait
// before StopSequence gives the test time to store it.
Sequence StopsItself(Steps& steps, SequenceHandle& self) {
    FrameProbe probe(steps.alive);
    ++steps.done;
    co_await WaitForSeconds(0);
    StopSequence(self);
    ++steps.done;  // the step itself goes to its end
    co_await WaitForSeconds(0);
    ++steps.done;
}

Sequence FailsAfterAWait() {
    // The wait moves the exception out of Run and into a later engine step.
    co_await WaitForSeconds(0.1f);
    throw std::runtime_error("sequence broke");
}

class Blinker : public Component {
public:
    // Blink is a plain function that passes on a sequence built by the free coroutine Counting,
    // while BlinkOwned is itself a member coroutine. Only the second is tied to the component's
    // life.
    Sequence Blink(Steps& steps) { return Counting(steps, 0.1f, 1000); }
    Sequence BlinkOwned(Steps& steps) {
        FrameProbe probe(steps.alive);
        for (;;) {
            co_await WaitForSeconds(0.1f);
            ++steps.done;
        }
    }
};

class SequenceSchedulerTest : public ::testing::Test {
protected:
    void Step(int frames, float delta = 0.1f) {
        for (int i = 0; i < frames; ++i) engine.Step(delta);
    }
    SequenceScheduler& sequences() { return engine.sequences(); }

    Engine engine;
};

TEST_F(SequenceSchedulerTest, RunsTheFirstStepAtOnceThenWaitsScaledTime) {
    struct Case {
        float timeScale;
        int framesToSecondStep;  // of 0.1 s each, for a 0.5 s wait
    };
    // Each frame adds 0.1 s times the scale: 5 x 0.1 and 10 x 0.05 reach 0.5 exactly, while at
    // scale 2 two frames give 0.4 and the third passes it with 0.6.
    for (const Case& c : {Case{1, 5}, Case{0.5f, 10}, Case{2, 3}}) {
        engine.time().set_timeScale(c.timeScale);
        Steps steps;
        Sequence built = Counting(steps, 0.5f, 1);
        EXPECT_EQ(steps.done, 0);  // building it runs nothing
        SequenceHandle handle = sequences().Run(std::move(built));
        EXPECT_EQ(steps.done, 1);
        int frames = 0;
        // The limit of 100 frames turns a sequence that never resumes into a failed check and not
        // an endless loop.
        while (steps.done < 2 && frames < 100) {
            Step(1);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesToSecondStep) << "scale " << c.timeScale;
        EXPECT_FALSE(sequences().IsRunning(handle));
        EXPECT_EQ(steps.alive, 0);
    }
}

TEST_F(SequenceSchedulerTest, ZeroWaitsForTheNextUpdateAndTimeScaleZeroHolds) {
    Steps zero, held;
    sequences().Run(Counting(zero, 0, 3));
    engine.time().set_timeScale(0);
    sequences().Run(Counting(held, 0.1f, 1));
    for (int frame = 1; frame <= 3; ++frame) {
        Step(1);
        EXPECT_EQ(zero.done, 1 + frame);  // one step per update, even with time stopped
    }
    EXPECT_EQ(held.done, 1);
    engine.time().set_timeScale(1);
    // Three stopped frames added nothing to the 0.1 s wait, so this single frame at scale 1 is
    // what completes it.
    Step(1);
    EXPECT_EQ(held.done, 2);
}

TEST_F(SequenceSchedulerTest, ConsecutiveWaitsAddUpExactly) {
    // 0.5 s + 10 x 0.08 s = 1.3 s: frame 78 at 60 frames a second.
    int lastFrame = 0;
    // A wait has to start from the moment the last one was due, not from the frame that noticed
    // it. 0.08 s is 4.8 frames; rounding each of the ten waits up to 5 would end at frame 30 + 50
    // = 80.
    sequences().Run(CoinRun(lastFrame));
    Step(90, 1.0f / 60);
    EXPECT_EQ(lastFrame, 78);
}

TEST_F(SequenceSchedulerTest, StopEndsARunForGoodAndIsHarmlessAfterwards) {
    Steps stopped, other;
    SequenceHandle handle = sequences().Run(Counting(stopped, 0.1f, 10));
    SequenceHandle otherHandle = sequences().Run(Counting(other, 0.1f, 10));
    Step(2);
    EXPECT_TRUE(sequences().IsRunning(handle));
    sequences().Stop(handle);
    EXPECT_FALSE(sequences().IsRunning(handle));
    // Stopping from outside a step frees the frame at once, without waiting for the next update.
    EXPECT_EQ(stopped.alive, 0);
    Step(3);
    // One step inside Run and two from the frames before the stop make 3; the other sequence gets
    // all five frames and reaches 6.
    EXPECT_EQ(stopped.done, 3);
    EXPECT_EQ(other.done, 6);

    sequences().Stop(handle);  // again
    sequences().Stop(SequenceHandle());
    Steps finished;
    SequenceHandle finishedHandle = sequences().Run(Counting(finished, 0, 0));  // ends inside Run
    EXPECT_FALSE(sequences().IsRunning(finishedHandle));
    // Stopping a finished or empty handle must not touch another sequence, which is why the other
    // one is checked next.
    sequences().Stop(finishedHandle);
    EXPECT_TRUE(sequences().IsRunning(otherHandle));
    EXPECT_NE(finishedHandle, handle);  // handles are never reused
}

TEST_F(SequenceSchedulerTest, ASequenceStoppingItselfEndsAtItsNextWait) {
    Steps steps;
    SequenceHandle self;
    self = sequences().Run(StopsItself(steps, self));
    Step(3);
    // The first step ran inside Run and the second went on past StopSequence to its end; the wait
    // after it never resumes.
    EXPECT_EQ(steps.done, 2);
    EXPECT_EQ(steps.alive, 0);
    EXPECT_EQ(sequences().RunningCount(), 0u);
}

TEST_F(SequenceSchedulerTest, DestroyingTheOwnerEndsItsSequences) {
    Steps owned, ownerless;
    Blinker* blinker = engine.scene().CreateObject("blinker")->AddComponent<Blinker>();
    SequenceHandle handle = sequences().Run(blinker->BlinkOwned(owned));
    sequences().Run(blinker->Blink(ownerless));  // built by a free coroutine: no owner
    Step(2);
    engine.scene().Destroy(&blinker->gameObject());
    // The counter is read after this frame, so the test does not depend on whether the owned
    // sequence still gets a turn in the frame of the destruction.
    Step(1);
    const int atDestroy = owned.done;
    EXPECT_FALSE(sequences().IsRunning(handle));
    Step(3);
    EXPECT_EQ(owned.done, atDestroy);
    EXPECT_EQ(owned.alive, 0);
    // One step inside Run plus 2 + 1 + 3 frames: the sequence without an owner carries on after
    // the object is gone.
    EXPECT_EQ(ownerless.done, 7);
    sequences().Stop(handle);
}

TEST_F(SequenceSchedulerTest, AFailingStepIsLoggedAndEndsOnlyThatSequence) {
    // The failure is expected, so it is kept off the console; recording still captures it.
    Log::SetEchoToStderr(false);
    Log::StartRecording();
    Steps other;
    SequenceHandle failing = sequences().Run(FailsAfterAWait());
    sequences().Run(Counting(other, 0.1f, 5));
    Step(2);
    // The result is stored first so that recording and echo are back to normal before any check is
    // made.
    const bool logged = Log::RecordedContains("Sequence failed: sequence broke");
    Log::StopRecording();
    Log::SetEchoToStderr(true);
    EXPECT_TRUE(logged);
    EXPECT_FALSE(sequences().IsRunning(failing));
    // One step inside Run plus two frames: the exception in the first frame did not cost the other
    // sequence a turn.
    EXPECT_EQ(other.done, 3);
}

}  // namespace
