#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class TaskCore;
class Time;
class WaitUntil;

// Resumes waiting coroutines: wait-until conditions, next-frame waits and delays in Update, end-of-
// frame waits in RunEndOfFrame. It keeps every unfinished coroutine (whether or not anyone holds its
// Task) and cancels those whose owner has been destroyed. Main thread only.
class TaskScheduler {
public:
    TaskScheduler() = default;
    ~TaskScheduler();  // frees the frames of coroutines still waiting
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    void Update(const Time& time);
    void RunEndOfFrame();

    // Coroutines started and not yet ended or cancelled.
    size_t RunningCount() const { return live_.size(); }

    // Used by the task promise and awaiters.
    void Register(TaskCore& core);
    std::coroutine_handle<> Finish(std::shared_ptr<TaskCore> core, std::coroutine_handle<> frame) noexcept;
    void Cancel(std::shared_ptr<TaskCore> core) noexcept;
    void WaitDelay(const std::shared_ptr<TaskCore>& core, double seconds);
    void WaitNextFrame(const std::shared_ptr<TaskCore>& core);
    void WaitEndOfFrame(const std::shared_ptr<TaskCore>& core);
    void WaitCondition(const std::shared_ptr<TaskCore>& core, WaitUntil& condition);

private:
    struct DelayEntry {
        double due;
        uint64_t order;     // ties resume in the order awaited
        int64_t frame;      // frame in which it was awaited
        std::shared_ptr<TaskCore> core;
    };
    struct FrameEntry {
        int64_t frame;
        std::shared_ptr<TaskCore> core;
    };
    struct ConditionEntry {
        std::shared_ptr<TaskCore> core;
        WaitUntil* condition;  // lives in the waiting coroutine's frame
    };

    void CancelOrphans();
    void ResumeConditions();
    void ResumeNextFrame(int64_t frame);
    void ResumeDelays(double now, int64_t frame);
    // clock: the due time of the delay that resumes it, none for any other wait.
    void Resume(const std::shared_ptr<TaskCore>& core, std::optional<double> clock);
    static bool DueLater(const DelayEntry& a, const DelayEntry& b);
    void Forget(TaskCore& core);

    std::vector<TaskCore*> live_;  // each kept alive by its own frame
    std::vector<ConditionEntry> conditions_;
    std::vector<FrameEntry> nextFrame_;
    std::vector<DelayEntry> newDelays_;  // in awaiting order; join delays_ from the next frame on
    std::vector<DelayEntry> delays_;     // heap, earliest due first
    std::vector<std::shared_ptr<TaskCore>> endOfFrame_;
    uint64_t delayOrder_ = 0;

    // Reused between frames so that waiting costs no allocation.
    std::vector<std::shared_ptr<TaskCore>> ready_;
    std::vector<ConditionEntry> conditionScratch_;
    std::vector<FrameEntry> frameScratch_;
};

}  // namespace platform
