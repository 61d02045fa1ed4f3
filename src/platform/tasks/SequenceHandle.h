#pragma once
#include <cstdint>

namespace platform {

// Names one run of a timed sequence, for SequenceScheduler::Stop. A default handle names none;
// handles are never reused, so a handle of a run that has ended stays harmless.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(uint64_t id) : id_(id) {}

    uint64_t id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    bool operator==(const SequenceHandle&) const = default;

private:
    uint64_t id_ = 0;
};

}  // namespace platform
