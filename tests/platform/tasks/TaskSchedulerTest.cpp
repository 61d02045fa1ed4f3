/*
 * Exercises coroutine tasks frame by frame on a real engine: when they start, where in a frame
 * they resume, and how they end by completion, cancellation or exception. Small coroutines write
 * to flags, counters or logs that a test passes by reference, so those variables have to outlive
 * the coroutine. A task runs inside the call that creates it up to its first unfinished wait, and
 * after that Engine::Step drives it. FrameProbe locals make the freeing of a coroutine frame
 * visible as a count falling back to zero.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/EndOfFrame.h"
#include "platform/tasks/NextFrame.h"
#include "platform/tasks/SequenceScheduler.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/WaitForSeconds.h"
#include "platform/tasks/WaitUntil.h"

using namespace platform;

namespace {

// Lives as a local of a coroutine: counts the frames still allocated.
class FrameProbe {
public:
    explicit FrameProbe(int& alive) : alive_(alive) { ++alive_; }
    ~FrameProbe() { --alive_; }

private:
    int& alive_;
};

using Log_ = std::vector<std::string>;

Task<> AroundNextFrame(Log_& log) {
    log.push_back("before wait");
    co_await NextFrame();
    log.push_back("after wait");
}

// The flag is set after the wait and nowhere else, so it tells a resumed coroutine from one that
// is still waiting or was cancelled.
Task<> AfterDelay(int milliseconds, bool& resumed) {
    co_await Delay(milliseconds);
    resumed = true;
}

// Reads the frame number after the last wait, so rounding that built up over the eleven delays
// would show in it.
Task<> DelayChain(int& lastFrame) {
    co_await Delay(500);
    for (int i = 0; i < 10; ++i) co_await Delay(80);
    lastFrame = static_cast<int>(Engine::Current().time().frameCount());
}

// Takes flag by reference because the caller changes it while the coroutine is suspended; a copy
// would stay at its first value for good.
Task<> WaitForFlag(const bool& flag, int& tests, bool& resumed) {
    co_await WaitUntil([&] {
        ++tests;
        return flag;
    });
    resumed = true;
}

Task<> Forever(int& alive) {
    // A local is destroyed with its frame, so alive drops whether the coroutine finishes or is
    // destroyed while suspended.
    FrameProbe probe(alive);
    // 1000 s of game time, far beyond what the tests step through, so this wait ends by
    // cancellation or engine shutdown.
    co_await Delay(1'000'000);
}

enum class WaitKind { Delay, Condition, NextFrame, EndOfFrame };

// A loop that waits on a condition never resumes, so its sign of life is conditionTests; the other
// kinds show theirs in resumes.
struct LoopCounters {
    int alive = 0;
    int resumes = 0;
    int conditionTests = 0;
};

// Waits of one kind over and over.
Task<> Loop(WaitKind kind, LoopCounters& counters) {
    FrameProbe probe(counters.alive);
    // Has no exit of its own: the frame goes away when something destroys it from outside.
    for (;;) {
        switch (kind) {
            case WaitKind::Delay: co_await Delay(100); break;
            case WaitKind::Condition:
                // Always false, so the coroutine stays in this one wait and is tested again frame
                // after frame.
                co_await WaitUntil([&counters] {
                    ++counters.conditionTests;
                    return false;
                });
                break;
            case WaitKind::NextFrame: co_await NextFrame(); break;
            case WaitKind::EndOfFrame: co_await EndOfFrame(); break;
        }
        ++counters.resumes;
    }
}

// The body does not use the Owner argument; its presence in the parameter list is what ties the
// coroutine to that object. The probe sits in the awaited Loop, so alive reaches 0 only if
// cancelling the outer task frees the inner frame too.
Task<> OwnedLoop(Owner, WaitKind kind, LoopCounters& counters) { co_await Loop(kind, counters); }

class Looper : public Component {
public:
    // Names no Owner: as a member coroutine of a component it is expected to end with that
    // component.
    Task<> Run(WaitKind kind, LoopCounters& counters) { co_await Loop(kind, counters); }
    Task<> WaitForever(int& alive) { co_await Forever(alive); }
};

// Takes the task by value, which keeps the handle in this frame during the wait. The probe is
// built before the wait, so a cancelled awaiter still counts up and back down.
Task<> AwaitThenMark(Task<> awaited, int& alive, bool& resumed) {
    FrameProbe probe(alive);
    co_await awaited;
    resumed = true;
}

// With afterWait false the exception rises inside the starting call, before any suspension; with
// true it rises a frame later, when the scheduler resumes the coroutine.
Task<> Throw(const char* message, bool afterWait) {
    if (afterWait) co_await NextFrame();
    throw std::runtime_error(message);
}

Task<> CatchFrom(Task<> failing, std::string& caught) {
    try {
        co_await failing;
    } catch (const std::exception& e) {
        caught = e.what();
    }
}

Task<> CatchFromCondition(std::string& caught) {
    bool first = true;
    try {
        co_await WaitUntil([&first]() -> bool {
            // The assignment yields false, so the first test, made at once, suspends the
            // coroutine. The second test, a frame later, throws, and the exception has to come out
            // of the co_await above.
            if (first) return first = false;
            throw std::runtime_error("condition broke");
        });
    } catch (const std::exception& e) {
        caught = e.what();
    }
}

// With 0 frames the loop is skipped and the task has ended before the call returns.
Task<int> AnswerAfter(int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    co_return 42;
}

// The result is move-only, so awaiting it must work without copying the value.
Task<std::unique_ptr<int>> Boxed(int value) { co_return std::make_unique<int>(value); }

// The first await is the one that suspends, for two frames; the three after it find ended tasks,
// so all four values arrive in the same frame.
Task<> Sum(std::vector<int>& got) {
    got.push_back(co_await AnswerAfter(2));
    Task<int> ready = AnswerAfter(0);
    got.push_back(co_await ready);  // already ended: no wait
    got.push_back(co_await ready);  // its value stays readable
    got.push_back(*co_await Boxed(7));
}

// Records the frame order: a component update, then the task and sequence steps it starts.
class FrameRecorder : public Component {
public:
    explicit FrameRecorder(Log_& log) : log_(log) {}
    void Update() override {
        log_.push_back("update");
        // Later updates log and return, so the task and the sequence are started once.
        if (started_) return;
        started_ = true;
        Track();
        RunSequence(Step());
    }
    void OnDestroy() override { log_.push_back("destroyed"); }

private:
    Task<> Track() {
        log_.push_back("task start");
        co_await EndOfFrame();
        log_.push_back("end of frame");
        co_await NextFrame();
        log_.push_back("next frame");
        co_await EndOfFrame();
        log_.push_back("end of frame 2");
    }
    Sequence Step() {
        co_await WaitForSeconds(0);
        log_.push_back("sequence");
    }

    Log_& log_;
    bool started_ = false;
};

class TaskSchedulerTest : public ::testing::Test {
protected:
    // Log settings are static and shared by all tests, so TearDown has to undo both of them.
    void SetUp() override {
        Log::SetEchoToStderr(false);
        Log::StartRecording();
    }
    void TearDown() override {
        Log::StopRecording();
        Log::SetEchoToStderr(true);
    }
    void Steps(int frames, float delta = 0.1f) {
        for (int i = 0; i < frames; ++i) engine.Step(delta);
    }
    Looper* AddLooper() { return engine.scene().CreateObject("looper")->AddComponent<Looper>(); }

    // A deque keeps references to its elements valid when emplace_back adds more; suspended loops
    // hold such references across iterations. Members are destroyed in reverse order, so declaring
    // it before the engine makes it go last.
    std::deque<LoopCounters> counters;  // outlives the engine and the coroutines left in it
    Engine engine;
};

TEST_F(TaskSchedulerTest, StartsEagerlyAndRunsOnWhenItsTaskIsDropped) {
    Log_ log;
    // The returned task is a temporary that dies at the semicolon, yet the coroutine must live on
    // to the next frame.
    AroundNextFrame(log);
    log.push_back("returned");
    EXPECT_EQ(log, (Log_{"before wait", "returned"}));
    Steps(1);
    EXPECT_EQ(log, (Log_{"before wait", "returned", "after wait"}));
    EXPECT_EQ(engine.tasks().RunningCount(), 0u);
}

TEST_F(TaskSchedulerTest, WaitsResumeAtTheirPlaceInTheFrame) {
    Log_ log;
    GameObject* object = engine.scene().CreateObject("recorder");
    auto* recorder = object->AddComponent<FrameRecorder>(log);
    Steps(1);
    EXPECT_EQ(log, (Log_{"update", "task start", "sequence", "end of frame"}));
    log.clear();
    // Destruction is carried out at the end of the next frame, so the waiting task still gets its
    // NextFrame and EndOfFrame resumes before "destroyed" is logged.
    engine.scene().Destroy(recorder);
    Steps(1);
    EXPECT_EQ(log, (Log_{"update", "next frame", "end of frame 2", "destroyed"}));
}

TEST_F(TaskSchedulerTest, DelayCountsScaledGameTime) {
    struct Case {
        int milliseconds;
        float timeScale;
        int framesToResume;  // of 0.1 s each
    };
    // At scale 2 a frame counts 0.2 s, so 500 ms is passed in the third frame, at 0.6 s. A zero
    // delay still takes one frame, even at scale 0.
    for (const Case& c : {Case{500, 1, 5}, Case{500, 0.5f, 10}, Case{500, 2, 3}, Case{0, 1, 1}, Case{0, 0, 1}}) {
        engine.time().set_timeScale(c.timeScale);
        bool resumed = false;
        AfterDelay(c.milliseconds, resumed);
        int frames = 0;
        // The cap turns a delay that never ends into a failed expectation instead of a hang.
        while (!resumed && frames < 100) {
            Steps(1);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesToResume) << c.milliseconds << " ms at scale " << c.timeScale;
    }
}

TEST_F(TaskSchedulerTest, TimeScaleZeroHoldsADelay) {
    bool resumed = false;
    AfterDelay(500, resumed);
    engine.time().set_timeScale(0);
    Steps(20);
    EXPECT_FALSE(resumed);
    engine.time().set_timeScale(1);
    // The twenty frozen frames counted nothing: four frames make 0.4 s, and the fifth completes
    // the 0.5 s.
    Steps(4);
    EXPECT_FALSE(resumed);
    Steps(1);
    EXPECT_TRUE(resumed);
}

TEST_F(TaskSchedulerTest, ChainedDelaysKeepTheirSpacing) {
    // 0.5 s + 10 x 0.08 s = 1.3 s: frame 78 at 60 frames a second, however the waits fall.
    int lastFrame = 0;
    // 0.08 s is 4.8 frames. Were each wait rounded up to 5 whole frames, the chain would end at 30
    // + 50 = 80, so the surplus of one delay has to count towards the next.
    DelayChain(lastFrame);
    Steps(90, 1.0f / 60);
    EXPECT_EQ(lastFrame, 78);
}

TEST_F(TaskSchedulerTest, WaitUntilTestsAtOnceThenOncePerFrame) {
    bool flag = true, resumed = false;
    int tests = 0;
    WaitForFlag(flag, tests, resumed);
    EXPECT_TRUE(resumed);  // held already: no wait at all
    EXPECT_EQ(tests, 1);

    flag = resumed = false;
    tests = 0;
    WaitForFlag(flag, tests, resumed);
    Steps(3);
    // One test in the starting call plus one for each of the three frames. The fifth succeeds, and
    // the two frames after it add none.
    EXPECT_EQ(tests, 4);
    flag = true;
    Steps(1);
    EXPECT_TRUE(resumed);
    Steps(2);
    EXPECT_EQ(tests, 5);
}

TEST_F(TaskSchedulerTest, DestroyingTheOwnerCancelsEveryKindOfWait) {
    for (WaitKind kind : {WaitKind::Delay, WaitKind::Condition, WaitKind::NextFrame, WaitKind::EndOfFrame}) {
        // The coroutines may outlive this iteration (the ownerless one does): so must their counters.
        LoopCounters& member = counters.emplace_back();
        LoopCounters& explicitlyOwned = counters.emplace_back();
        LoopCounters& unowned = counters.emplace_back();
        Looper* looper = AddLooper();
        GameObject* other = engine.scene().CreateObject("other");
        looper->Run(kind, member);
        OwnedLoop(*other, kind, explicitlyOwned);
        Loop(kind, unowned);
        Steps(2);
        engine.scene().Destroy(&looper->gameObject());
        engine.scene().Destroy(other);
        Steps(1);  // destroyed at the end of this frame
        // Copies, not references: the originals go on changing if a loop is still running.
        const LoopCounters atDestroy = member, ownedAtDestroy = explicitlyOwned, unownedAtDestroy = unowned;
        Steps(3);
        const int k = static_cast<int>(kind);
        EXPECT_EQ(member.resumes, atDestroy.resumes) << k;
        EXPECT_EQ(member.conditionTests, atDestroy.conditionTests) << k;
        EXPECT_EQ(member.alive, 0) << k;
        EXPECT_EQ(explicitlyOwned.resumes + explicitlyOwned.conditionTests,
                  ownedAtDestroy.resumes + ownedAtDestroy.conditionTests) << k;
        EXPECT_EQ(explicitlyOwned.alive, 0) << k;
        // The ownerless loop is the control: its progress shows that the engine still serves this
        // kind of wait, so the still counters above mean cancellation.
        EXPECT_GT(unowned.resumes + unowned.conditionTests, unownedAtDestroy.resumes + unownedAtDestroy.conditionTests) << k;
        EXPECT_EQ(unowned.alive, 1) << k;
    }
}

TEST_F(TaskSchedulerTest, AwaitingACancelledTaskCancelsTheAwaiter) {
    int childAlive = 0, parentAlive = 0;
    bool resumed = false;
    Looper* looper = AddLooper();
    AwaitThenMark(looper->WaitForever(childAlive), parentAlive, resumed);
    Looper* second = AddLooper();
    Task<> alreadyGone = second->WaitForever(childAlive);
    EXPECT_EQ(parentAlive, 1);
    engine.scene().Destroy(&looper->gameObject());
    engine.scene().Destroy(&second->gameObject());
    Steps(2);
    EXPECT_EQ(childAlive, 0);
    EXPECT_EQ(parentAlive, 0);
    EXPECT_TRUE(alreadyGone.IsCancelled());

    // Here the awaited task was cancelled before the await begins, unlike the first case, where
    // the awaiter was already suspended.
    AwaitThenMark(std::move(alreadyGone), parentAlive, resumed);
    EXPECT_EQ(parentAlive, 0);  // cancelled inside the call that started it
    EXPECT_FALSE(resumed);
    EXPECT_EQ(engine.tasks().RunningCount(), 0u);
}

TEST_F(TaskSchedulerTest, UnawaitedExceptionIsLoggedAndTheGameGoesOn) {
    Throw("boom at start", false);  // does not throw out of the starting call
    EXPECT_TRUE(Log::RecordedContains("Task failed: boom at start"));
    bool resumed = false;
    Throw("boom later", true);
    // Due in the same frame as the throw, so its resumption shows that one failing task does not
    // stop the others.
    AfterDelay(100, resumed);
    Steps(1);
    EXPECT_TRUE(Log::RecordedContains("Task failed: boom later"));
    EXPECT_TRUE(resumed);
}

TEST_F(TaskSchedulerTest, AwaitedExceptionReachesTheAwaiterOnly) {
    std::string fromTask, fromCondition;
    CatchFrom(Throw("child failed", true), fromTask);
    CatchFromCondition(fromCondition);
    Steps(1);
    EXPECT_EQ(fromTask, "child failed");
    EXPECT_EQ(fromCondition, "condition broke");
    // The child's own message contains this word, so logging the caught exception in any form
    // would be found.
    EXPECT_FALSE(Log::RecordedContains("failed"));
}

TEST_F(TaskSchedulerTest, AwaitingATaskGivesItsValue) {
    std::vector<int> got;
    Sum(got);
    EXPECT_TRUE(got.empty());
    Steps(1);
    EXPECT_TRUE(got.empty());
    Steps(1);
    EXPECT_EQ(got, (std::vector<int>{42, 42, 42, 7}));
}

TEST_F(TaskSchedulerTest, EngineShutdownFreesWaitingFrames) {
    int alive = 0;
    {
        // The fixture's engine is still alive throughout, so alive falling to 0 shows that the
        // coroutine belongs to this inner engine and is freed with it.
        Engine local;
        Forever(alive);
        local.Step(0.1f);
        EXPECT_EQ(alive, 1);
    }
    EXPECT_EQ(alive, 0);
}

}  // namespace
