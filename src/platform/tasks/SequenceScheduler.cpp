#include "platform/tasks/SequenceScheduler.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Engine.h"

namespace platform {
namespace {
// Frame times are floats summed into a double, so a round due time can be missed by a hair;
// 10 microseconds is far below any frame.
constexpr double kDueTolerance = 1e-5;
}  // namespace

SequenceScheduler::~SequenceScheduler() {
    std::vector<Entry> entries;
    entries.swap(entries_);
    for (auto& entry : entries)
        if (entry.frame) entry.frame.destroy();
}

SequenceHandle SequenceScheduler::Run(Sequence sequence) {
    std::coroutine_handle<SequencePromise> frame = sequence.Release();
    if (!frame) return {};
    Entry entry;
    entry.id = ++lastId_;
    entry.frame = frame;
    entry.owner = frame.promise().owner;
    entries_.push_back(entry);
    Step(entries_.size() - 1, Engine::Current().time().time());
    return SequenceHandle(entry.id);
}

void SequenceScheduler::Stop(SequenceHandle handle) {
    Entry* entry = Find(handle);
    if (!entry || !entry->frame) return;
    if (entry->running)
        entry->stopRequested = true;  // its frame is on the stack: end it when it yields
    else
        End(*entry);
}

bool SequenceScheduler::IsRunning(SequenceHandle handle) const {
    const Entry* entry = Find(handle);
    return entry && entry->frame && !entry->stopRequested && !OwnerGone(*entry);
}

size_t SequenceScheduler::RunningCount() const { return entries_.size() - ended_; }

void SequenceScheduler::Update(const Time& time) {
    ++updates_;
    const double now = time.time();
    // Sequences started or resumed during this pass wait for the next update.
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = entries_[i];
        if (!entry.frame || entry.running) continue;
        if (OwnerGone(entry)) {
            End(entry);
            continue;
        }
        if (entry.suspendedInUpdate == updates_ || entry.due > now + kDueTolerance) continue;
        Step(i, entry.due);
    }
    if (ended_ > 0) {
        std::erase_if(entries_, [](const Entry& entry) { return !entry.frame; });
        ended_ = 0;
    }
}

void SequenceScheduler::Step(size_t index, double clock) {
    // The step may run or stop sequences, so entries_ can grow: reach the entry by index.
    std::coroutine_handle<SequencePromise> frame = entries_[index].frame;
    frame.promise().clock = clock;
    entries_[index].running = true;
    frame.resume();
    Entry& entry = entries_[index];
    entry.running = false;
    if (frame.done() || entry.stopRequested) {
        End(entry);
        return;
    }
    entry.due = frame.promise().due;
    entry.suspendedInUpdate = updates_;
}

void SequenceScheduler::End(Entry& entry) {
    // The entry is done with before the frame goes: its destructors may start sequences.
    std::coroutine_handle<SequencePromise> frame = std::exchange(entry.frame, {});
    ++ended_;
    frame.destroy();
}

SequenceScheduler::Entry* SequenceScheduler::Find(SequenceHandle handle) {
    return const_cast<Entry*>(std::as_const(*this).Find(handle));
}

const SequenceScheduler::Entry* SequenceScheduler::Find(SequenceHandle handle) const {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), handle.id(),
                               [](const Entry& entry, uint64_t id) { return entry.id < id; });
    return it != entries_.end() && it->id == handle.id() ? &*it : nullptr;
}

bool SequenceScheduler::OwnerGone(const Entry& entry) {
    return entry.owner && !ObjectRegistry::IsAlive(*entry.owner);
}

SequenceHandle RunSequence(Sequence sequence) { return Engine::Current().sequences().Run(std::move(sequence)); }

void StopSequence(SequenceHandle handle) { Engine::Current().sequences().Stop(handle); }

}  // namespace platform
