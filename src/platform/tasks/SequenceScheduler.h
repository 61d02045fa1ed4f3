#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/ObjectRegistry.h"
#include "platform/tasks/Sequence.h"
#include "platform/tasks/SequenceHandle.h"

namespace platform {

class Time;

// Advances the timed sequences (waits in seconds of scaled game time) once a frame, in the order
// they were started. Main thread only.
class SequenceScheduler {
public:
    SequenceScheduler() = default;
    ~SequenceScheduler();  // frees the sequences still running
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;

    // Starts the sequence: its first step runs before Run returns.
    SequenceHandle Run(Sequence sequence);
    // Ends the run for good; a run that has ended, or a default handle, is left alone. A sequence
    // that stops itself ends at its next wait.
    void Stop(SequenceHandle handle);
    bool IsRunning(SequenceHandle handle) const;
    size_t RunningCount() const;

    void Update(const Time& time);

private:
    struct Entry {
        uint64_t id;
        std::coroutine_handle<SequencePromise> frame;  // none once ended
        std::optional<ObjectId> owner;
        double due = 0;
        uint64_t suspendedInUpdate = 0;  // updates counted when it last reached a wait
        bool running = false;
        bool stopRequested = false;
    };

    void Step(size_t index, double clock);
    void End(Entry& entry);
    Entry* Find(SequenceHandle handle);
    const Entry* Find(SequenceHandle handle) const;
    static bool OwnerGone(const Entry& entry);

    std::vector<Entry> entries_;  // in start order, so by ascending id
    uint64_t lastId_ = 0;
    uint64_t updates_ = 0;
    size_t ended_ = 0;  // ended entries not yet removed from entries_
};

// The running engine's sequences.
SequenceHandle RunSequence(Sequence sequence);
void StopSequence(SequenceHandle handle);

}  // namespace platform
