#include "platform/tasks/TaskScheduler.h"

#include <algorithm>
#include <utility>

#include "platform/core/Guard.h"
#include "platform/engine/Engine.h"
#include "platform/tasks/TaskCore.h"
#include "platform/tasks/WaitUntil.h"

namespace platform {
namespace {
// Frame times are floats summed into a double, so a round due time can be missed by a hair;
// 10 microseconds is far below any frame.
constexpr double kDueTolerance = 1e-5;

void LogFailure(const std::exception_ptr& error) {
    RunGuarded("Task", [&error] { std::rethrow_exception(error); });
}
}  // namespace

TaskScheduler::~TaskScheduler() {
    std::vector<std::shared_ptr<TaskCore>> remaining;
    remaining.reserve(live_.size());
    for (TaskCore* core : live_) remaining.push_back(core->shared_from_this());
    for (auto& core : remaining) Cancel(core);
}

void TaskScheduler::Update(const Time& time) {
    CancelOrphans();
    // Conditions first: one awaited while this step resumes other waits is tested from the next frame.
    ResumeConditions();
    ResumeNextFrame(time.frameCount());
    ResumeDelays(time.time(), time.frameCount());
}

void TaskScheduler::RunEndOfFrame() {
    ready_.swap(endOfFrame_);  // waits added while these resume belong to the next frame
    for (const auto& core : ready_) Resume(core, std::nullopt);
    ready_.clear();
}

void TaskScheduler::Register(TaskCore& core) {
    core.liveIndex = live_.size();
    live_.push_back(&core);
}

void TaskScheduler::Forget(TaskCore& core) {
    TaskCore* last = live_.back();
    live_[core.liveIndex] = last;
    last->liveIndex = core.liveIndex;
    live_.pop_back();
}

std::coroutine_handle<> TaskScheduler::Finish(std::shared_ptr<TaskCore> core, std::coroutine_handle<> frame) noexcept {
    core->state = TaskCore::State::Completed;
    core->frame = {};
    Forget(*core);
    std::shared_ptr<TaskCore> next = std::move(core->continuation);
    frame.destroy();
    const bool awaited = next && next->frame;
    if (core->error && !awaited) LogFailure(core->error);
    if (!awaited) return std::noop_coroutine();
    if (next->IsOwnerGone()) {
        Cancel(std::move(next));
        return std::noop_coroutine();
    }
    next->awaiting = nullptr;
    next->clockValid = false;
    return next->frame;
}

void TaskScheduler::Cancel(std::shared_ptr<TaskCore> core) noexcept {
    // Walks up the chain of awaiting coroutines: none of them can ever be resumed now.
    while (core && core->frame) {
        std::coroutine_handle<> frame = std::exchange(core->frame, {});
        core->state = TaskCore::State::Cancelled;
        Forget(*core);
        std::shared_ptr<TaskCore> next = std::move(core->continuation);
        frame.destroy();
        core = std::move(next);
    }
}

void TaskScheduler::WaitDelay(const std::shared_ptr<TaskCore>& core, double seconds) {
    const Time& time = Engine::Current().time();
    const double from = core->clockValid ? core->clock : time.time();
    newDelays_.push_back({from + seconds, delayOrder_++, time.frameCount(), core});
}

void TaskScheduler::WaitNextFrame(const std::shared_ptr<TaskCore>& core) {
    nextFrame_.push_back({Engine::Current().time().frameCount(), core});
}

void TaskScheduler::WaitEndOfFrame(const std::shared_ptr<TaskCore>& core) { endOfFrame_.push_back(core); }

void TaskScheduler::WaitCondition(const std::shared_ptr<TaskCore>& core, WaitUntil& condition) {
    conditions_.push_back({core, &condition});
}

void TaskScheduler::CancelOrphans() {
    for (TaskCore* core : live_)
        if (core->IsOwnerGone()) ready_.push_back(core->shared_from_this());
    for (const auto& core : ready_) Cancel(core);
    ready_.clear();
}

void TaskScheduler::ResumeConditions() {
    // All conditions are tested first, then the coroutines whose condition holds resume.
    conditionScratch_.swap(conditions_);
    for (auto& entry : conditionScratch_) {
        if (!entry.core->frame) continue;  // cancelled
        if (entry.condition->Holds())
            ready_.push_back(std::move(entry.core));
        else
            conditions_.push_back(std::move(entry));
    }
    conditionScratch_.clear();
    for (const auto& core : ready_) Resume(core, std::nullopt);
    ready_.clear();
}

void TaskScheduler::ResumeNextFrame(int64_t frame) {
    frameScratch_.swap(nextFrame_);
    size_t due = 0;  // entries are in awaiting order, so those from earlier frames come first
    while (due < frameScratch_.size() && frameScratch_[due].frame < frame) ++due;
    for (size_t i = due; i < frameScratch_.size(); ++i) nextFrame_.push_back(std::move(frameScratch_[i]));
    for (size_t i = 0; i < due; ++i) Resume(frameScratch_[i].core, std::nullopt);
    frameScratch_.clear();
}

bool TaskScheduler::DueLater(const DelayEntry& a, const DelayEntry& b) {
    return a.due != b.due ? a.due > b.due : a.order > b.order;
}

void TaskScheduler::ResumeDelays(double now, int64_t frame) {
    // A delay never ends in the frame it was awaited in: it joins the heap from the next frame on.
    size_t joined = 0;
    for (; joined < newDelays_.size() && newDelays_[joined].frame < frame; ++joined) {
        delays_.push_back(std::move(newDelays_[joined]));
        std::push_heap(delays_.begin(), delays_.end(), DueLater);
    }
    newDelays_.erase(newDelays_.begin(), newDelays_.begin() + static_cast<std::ptrdiff_t>(joined));

    while (!delays_.empty() && delays_.front().due <= now + kDueTolerance) {
        std::pop_heap(delays_.begin(), delays_.end(), DueLater);
        DelayEntry entry = std::move(delays_.back());
        delays_.pop_back();
        Resume(entry.core, entry.due);
    }
}

void TaskScheduler::Resume(const std::shared_ptr<TaskCore>& core, std::optional<double> clock) {
    if (!core->frame) return;  // cancelled while it waited
    if (core->IsOwnerGone()) {
        Cancel(core);
        return;
    }
    core->clockValid = clock.has_value();
    core->clock = clock.value_or(0);
    core->frame.resume();
}

}  // namespace platform
