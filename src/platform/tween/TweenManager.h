#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/Math.h"
#include "platform/engine/Object.h"
#include "platform/tween/SequenceEntry.h"
#include "platform/tween/TweenSequenceHandle.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenHandle.h"

namespace platform {

class Time;
class Transform;

// Something whose colour carries its alpha: sprite renderers, images, labels.
template <class T>
concept Colored = requires(T& target, const T& constTarget) {
    { constTarget.color() } -> std::convertible_to<Color>;
    target.set_color(Color{});
};

// Something with an alpha of its own, such as a group of UI elements.
template <class T>
concept Alphaed = requires(T& target, const T& constTarget) {
    { constTarget.alpha() } -> std::convertible_to<float>;
    target.set_alpha(1.0f);
};

// Runs every tween and sequence of one engine; Engine::Step advances them once a frame.
//
// A tween reads its start value on its first update after its delay and moves to the given end
// value over its duration; a duration of 0 writes the end value at once, in the call, and
// completes at the next update. Tweens on the same property write in the order they were made.
// Each tween has an owner (the transform's object, the faded component, or the owner given):
// once the owner is destroyed the tween is dropped without a write or a callback. Callbacks run
// guarded: an exception is logged and the frame goes on. A tween whose read or write throws is
// logged and dropped.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    TweenHandle Move(Transform& target, Vec3 to, float duration);
    TweenHandle MoveX(Transform& target, float x, float duration);
    TweenHandle MoveY(Transform& target, float y, float duration);
    TweenHandle MoveLocal(Transform& target, Vec3 to, float duration);
    TweenHandle MoveLocalX(Transform& target, float x, float duration);
    TweenHandle MoveLocalY(Transform& target, float y, float duration);
    TweenHandle Scale(Transform& target, Vec3 to, float duration);
    TweenHandle Scale(Transform& target, float uniform, float duration);
    // World rotation about z in degrees, the short way round. With Incremental loops each loop
    // turns by the same angle again: an endless spin.
    TweenHandle Rotate(Transform& target, float zDegrees, float duration);
    // Shakes about the position (or rotation, in degrees) it has when the shake starts and ends
    // back there. vibrato: swings per second; randomness: degrees each swing may turn aside.
    TweenHandle ShakePosition(Transform& target, float duration, Vec3 strength, int vibrato = 10,
                              float randomness = 90, bool fadeOut = true);
    TweenHandle ShakeRotation(Transform& target, float duration, Vec3 strength, int vibrato = 10,
                              float randomness = 90, bool fadeOut = true);

    // Fades the alpha of a component: through alpha()/set_alpha() when it has them, otherwise
    // through the alpha of color()/set_color().
    template <class T>
        requires(Colored<T> || Alphaed<T>)
    TweenHandle Fade(T& target, float alpha, float duration);

    // Any float or Vec3 property reached through a getter and a setter, such as a scroll position.
    TweenHandle To(const Object& owner, std::function<float()> get, std::function<void(float)> set, float to,
                   float duration);
    TweenHandle To(const Object& owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
                   float duration);

    TweenSequenceHandle Sequence(const Object& owner);

    // Stops every tween and sequence owned by owner (for a transform: its object); with complete,
    // each jumps to its end values and runs OnComplete. Steps inside a sequence go with their
    // sequence only. Returns how many were stopped.
    int Kill(const Object& owner, bool complete = false);
    int Kill(const Transform& target, bool complete = false);

    // Tweens and sequences playing on their own (not counting the steps of sequences).
    size_t ActiveCount() const;

    void Update(const Time& time);

private:
    friend class TweenHandle;
    friend class TweenSequenceHandle;

    static TweenManager* FindLive(uint32_t serial);
    Tween* Find(uint32_t slot, uint32_t generation) const;
    bool TimingLocked(const Tween& tween) const;

    TweenHandle CreateValue(ObjectId owner, std::function<Vec3()> read, std::function<void(Vec3)> write, Vec3 to,
                            uint8_t axes, float duration, bool shortestRotation = false);
    TweenHandle CreateShake(Transform& target, std::function<Vec3()> read, std::function<void(Vec3)> write,
                            float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut);
    Tween& Allocate(ObjectId owner);
    TweenHandle HandleOf(const Tween& tween) const;
    void ApplyAtCall(Tween& tween);

    void Step(Tween& tween, float deltaTime);
    bool Advance(Tween& tween, double t);
    void Finish(Tween& tween);
    void KillTween(Tween& tween, bool complete);
    void CompleteNow(Tween& tween);
    void MarkDead(Tween& tween);
    void Compact();
    void Recycle(uint32_t slot);

    void AddToSequence(Tween& sequence, const TweenHandle& step, bool join);
    void AddEntry(Tween& sequence, SequenceEntry entry);
    void StartSequence(Tween& sequence);
    bool AdvanceSequence(Tween& sequence, double t);
    void CompleteSequence(Tween& sequence);
    double SequencePosition(const Tween& sequence, int64_t loop, double raw) const;
    void MoveSequenceTo(Tween& sequence, double position);
    void EnterForward(SequenceEntry& entry, double position);
    void EnterBackward(SequenceEntry& entry, double position);
    void RewindSequence(Tween& sequence);

    uint32_t serial_;
    uint32_t nextShakeSeed_ = 1;
    std::vector<std::unique_ptr<Tween>> slots_;  // records keep their address while callbacks add more
    std::vector<uint32_t> freeSlots_;
    std::vector<uint32_t> active_;  // top-level tweens in creation order
    std::vector<uint32_t> recycle_;
};

template <class T>
    requires(Colored<T> || Alphaed<T>)
TweenHandle TweenManager::Fade(T& target, float alpha, float duration) {
    static_assert(std::is_base_of_v<Object, T>, "a faded target owns its tweens, so it must be an Object");
    T* faded = &target;
    std::function<Vec3()> read;
    std::function<void(Vec3)> write;
    if constexpr (Alphaed<T>) {
        read = [faded] { return Vec3(faded->alpha(), 0, 0); };
        write = [faded](Vec3 v) { faded->set_alpha(v.x); };
    } else {
        read = [faded] { return Vec3(faded->color().a, 0, 0); };
        write = [faded](Vec3 v) {
            Color color = faded->color();
            color.a = v.x;
            faded->set_color(color);
        };
    }
    const Object& owner = target;
    return CreateValue(owner.id(), std::move(read), std::move(write), Vec3(alpha, 0, 0), Tween::kAxisX, duration);
}

}  // namespace platform
