#pragma once
#include <cstdint>
#include <functional>

namespace platform {

// One step of a sequence: a tween, a pause or a callback, placed on the sequence's timeline
// when the sequence starts.
struct SequenceEntry {
    enum class Kind : uint8_t { Tween, Interval, Callback };

    Kind kind = Kind::Interval;
    bool joinsPrevious = false;  // a tween that starts with the tween appended before it
    uint32_t slot = 0;           // the tween's record
    float interval = 0;
    std::function<void()> callback;

    double start = 0;     // seconds into the sequence
    double length = 0;    // seconds the step lasts
    double applied = -1;  // the step's own time last played; below 0 while the step is not reached
};

}  // namespace platform
