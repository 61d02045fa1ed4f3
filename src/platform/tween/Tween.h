#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/engine/ObjectRegistry.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/SequenceEntry.h"

namespace platform {

enum class TweenKind : uint8_t { Value, Shake, Sequence };

// The manager's record of one tween or sequence. Values are carried as Vec3 (a single float in x);
// read and write reach the target's property. Evaluation is a pure function of the time since the
// tween's delay ended, so a sequence can play its steps forwards and backwards.
struct Tween {
    static constexpr uint32_t kNoParent = UINT32_MAX;
    static constexpr uint8_t kAxisX = 1, kAxisY = 2, kAxisZ = 4, kAllAxes = 7;
    // Float frame times add up to a hair under a round duration; this much short still counts as the end.
    static constexpr double kEndTolerance = 1e-6;

    uint32_t slot = 0;
    uint32_t generation = 1;
    bool alive = false;
    TweenKind kind = TweenKind::Value;
    ObjectId owner;
    uint32_t parent = kNoParent;  // slot of the sequence that plays this tween

    std::function<Vec3()> read;
    std::function<void(Vec3)> write;
    Vec3 endValue;
    uint8_t axes = kAllAxes;        // components of endValue that are tweened; the rest keep the start value
    bool shortestRotation = false;  // z is an angle in degrees: turn the short way round
    Vec3 from, to;

    Vec3 shakeStrength;
    int shakeVibrato = 10;
    float shakeRandomness = 90;
    bool shakeFadeOut = true;
    uint32_t shakeSeed = 0;

    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    bool unscaledTime = false;
    std::function<void()> onComplete;

    double elapsed = 0;          // seconds played, delay included
    bool started = false;        // start values captured
    bool appliedAtCall = false;  // a zero-duration tween already wrote its end value

    std::vector<SequenceEntry> entries;
    int64_t currentLoop = 0;
    double position = 0;  // seconds into the current loop of a sequence, after its ease

    bool endless() const { return loops < 0; }
    // Seconds of play after the delay; endless tweens never reach it.
    double span() const { return double(duration) * (loops < 1 ? 1 : loops); }
    bool IsPastEnd(double t) const;

    // Reads the target and fixes the start and end values.
    void Start();
    // Writes the value at t seconds after the delay. At t 0 a zero-duration tween shows its end
    // value when played forwards and its start value when played backwards.
    void ApplyAt(double t, bool forward);
    // Writes the end value of the given loop.
    void ApplyLoopEnd(int64_t loop);
    int64_t LoopAt(double t) const;

    // Eased progress inside a loop; a Yoyo loop of odd index plays backwards.
    float EasedProgress(int64_t loop, float u) const;

private:
    Vec3 ValueAt(int64_t loop, float u) const;
    Vec3 ShakeOffset(float progress) const;
    Vec3 ShakePoint(int index, int points) const;
};

}  // namespace platform
