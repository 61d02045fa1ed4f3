/*
 * Computes and writes a tween's value for a given time. Start captures the target's value and
 * fixes the end; ApplyAt then turns time into a loop and a progress inside it, eases that, and
 * passes the result to write. Start has to come first, because every value is built from the
 * captured start.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
// Angle difference brought into [-180, 180).
float WrapDegrees(float degrees) {
    // fmod keeps the sign of its first argument, hence the correction: -340 becomes -160, then
    // 200, and the result is 20.
    float wrapped = std::fmod(degrees + 180.0f, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    return wrapped - 180.0f;
}

// A repeatable value in [-1, 1] for the index'th point of one shake.
float ShakeRandom(uint32_t seed, uint32_t index) {
    uint32_t h = seed * 0x9E3779B9u ^ (index + 0x7F4A7C15u) * 0x85EBCA6Bu;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return float(h) / float(UINT32_MAX) * 2.0f - 1.0f;
}
}  // namespace

bool Tween::IsPastEnd(double t) const {
    return !endless() && (duration <= 0 || t >= span() - kEndTolerance);
}

void Tween::Start() {
    from = read();
    to = from;
    if (axes & kAxisX) to.x = endValue.x;
    if (axes & kAxisY) to.y = endValue.y;
    if (axes & kAxisZ) to.z = endValue.z;
    // Turning from 350 to 10 gives a difference of 20, so the end becomes 370 and the angle never
    // runs back through 180.
    if (shortestRotation) to.z = from.z + WrapDegrees(to.z - from.z);
    started = true;
}

int64_t Tween::LoopAt(double t) const {
    if (duration <= 0 || t <= 0) return 0;
    const auto loop = static_cast<int64_t>(std::floor(t / duration));
    // Clamped to the last loop: with duration 2 and 3 loops, t = 6 gives loop 2, not 3.
    return endless() ? loop : std::min<int64_t>(loop, std::max(loops, 1) - 1);
}

void Tween::ApplyAt(double t, bool forward) {
    const int64_t lastLoop = endless() ? 0 : std::max(loops, 1) - 1;
    if (duration <= 0) {
        forward ? ApplyLoopEnd(lastLoop) : write(ValueAt(0, 0));
    } else if (t <= 0) {
        write(ValueAt(0, 0));
    } else if (IsPastEnd(t)) {
        ApplyLoopEnd(lastLoop);
    } else {
        const int64_t loop = LoopAt(t);
        write(ValueAt(loop, static_cast<float>((t - double(loop) * duration) / duration)));
    }
}

void Tween::ApplyLoopEnd(int64_t loop) { write(ValueAt(loop, 1)); }

float Tween::EasedProgress(int64_t loop, float u) const {
    // Progress is reversed before easing, so the way back retraces the same curve in time.
    const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    return EaseValue(ease, backwards ? 1 - u : u, overshoot);
}

Vec3 Tween::ValueAt(int64_t loop, float u) const {
    const float e = EasedProgress(loop, u);
    if (kind == TweenKind::Shake) return from + ShakeOffset(e);
    const Vec3 change = to - from;
    if (loopType == LoopType::Incremental) return from + change * (static_cast<float>(loop) + e);
    return e == 1 ? to : from + change * e;  // the end value exactly, not a rounded sum
}

// A shake runs through `points` offsets that swing to alternating sides, each turned at random
// by up to shakeRandomness degrees and, with fade-out, shrinking towards the end; it starts and
// ends at no offset.
Vec3 Tween::ShakeOffset(float progress) const {
    // Vibrato 10 over 0.5 seconds gives 5 points and 6 segments, because the rest positions at
    // both ends add one.
    const int points = std::max(1, static_cast<int>(std::lround(shakeVibrato * duration)));
    const int segments = points + 1;
    const float x = std::clamp(progress, 0.0f, 1.0f) * segments;
    // At progress 1, x equals the segment count; the last segment is kept and its far end, the
    // zero offset, is reached.
    const int segment = std::min(static_cast<int>(x), segments - 1);
    return Lerp(ShakePoint(segment, points), ShakePoint(segment + 1, points), x - segment);
}

Vec3 Tween::ShakePoint(int index, int points) const {
    if (index <= 0 || index > points) return {};
    const float fade = shakeFadeOut ? 1 - float(index - 1) / float(points) : 1;
    // Index 0 supplies the base direction shared by the whole shake, which is free because real
    // points start at 1. Adding 180 per index makes neighbours swing to opposite sides.
    const float degrees = ShakeRandom(shakeSeed, 0) * 180 + float(index) * 180 +
                          ShakeRandom(shakeSeed, uint32_t(index)) * shakeRandomness;
    const float c = std::cos(degrees * kDegToRad) * fade, s = std::sin(degrees * kDegToRad) * fade;
    return {shakeStrength.x * c, shakeStrength.y * s, shakeStrength.z * c};
}

}  // namespace platform
