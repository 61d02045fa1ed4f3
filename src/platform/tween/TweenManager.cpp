/*
 * Creates, runs and ends tweens and sequences. Records sit in reusable slots and are reached from
 * outside through serial, slot and generation. Update steps the top-level records, which apply
 * their values and run callbacks, and a sequence in turn plays the steps it owns. Ending a record
 * only marks it dead; Compact, at the end of Update, is what frees slots, so records stay in place
 * while callbacks run.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace platform {
namespace {
// A function-local static is built on first use, so the list exists before the first manager
// registers, even if that manager is itself a static object.
std::vector<TweenManager*>& LiveManagers() {
    static std::vector<TweenManager*> live;
    return live;
}
// Starts at 1 because a default handle carries serial 0, which FindLive rejects.
uint32_t g_nextSerial = 1;

enum class TransformProperty : uint8_t { Position, LocalPosition, LocalScale, RotationZ };

Vec3 ReadProperty(const Transform& t, TransformProperty property) {
    switch (property) {
        case TransformProperty::Position: return t.position();
        case TransformProperty::LocalPosition: return t.localPosition();
        case TransformProperty::LocalScale: return t.localScale();
        case TransformProperty::RotationZ: return {0, 0, t.rotationZ()};
    }
    return {};
}

void WriteProperty(Transform& t, TransformProperty property, Vec3 value) {
    switch (property) {
        case TransformProperty::Position: t.set_position(value); return;
        case TransformProperty::LocalPosition: t.set_localPosition(value); return;
        case TransformProperty::LocalScale: t.set_localScale(value); return;
        case TransformProperty::RotationZ: t.set_rotationZ(value.z); return;
    }
}

// The transform is held as a raw pointer, so the owner must be alive whenever this runs. Step,
// KillTween and the sequence playback ask ObjectRegistry before they read or write.
std::function<Vec3()> Reader(Transform* t, TransformProperty property) {
    return [t, property] { return ReadProperty(*t, property); };
}

// A one-axis tween writes only its axis, so a tween of another axis running at the same time keeps its own.
std::function<void(Vec3)> Writer(Transform* t, TransformProperty property, uint8_t axes) {
    if (axes == Tween::kAllAxes) return [t, property](Vec3 v) { WriteProperty(*t, property, v); };
    return [t, property, axes](Vec3 v) {
        // Read at each write, not once at the start: if another tween has moved y to 3, an x tween
        // writing 5 stores (5, 3).
        Vec3 now = ReadProperty(*t, property);
        if (axes & Tween::kAxisX) now.x = v.x;
        if (axes & Tween::kAxisY) now.y = v.y;
        if (axes & Tween::kAxisZ) now.z = v.z;
        WriteProperty(*t, property, now);
    };
}

// Transform tweens belong to the game object, which is why Kill on a transform forwards to its
// game object.
ObjectId OwnerOf(const Transform& t) { return t.gameObject().id(); }
float NonNegative(float seconds) { return seconds > 0 ? seconds : 0; }  // NaN counts as 0 too
}  // namespace

TweenManager::TweenManager() : serial_(g_nextSerial++) { LiveManagers().push_back(this); }

TweenManager::~TweenManager() {
    auto& live = LiveManagers();
    // From here on, FindLive returns null for this serial, so handles that outlive the manager
    // become inactive.
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

// Compares serials rather than addresses: a new manager built where an old one stood must not
// answer to the old handles.
TweenManager* TweenManager::FindLive(uint32_t serial) {
    if (serial == 0) return nullptr;
    for (TweenManager* manager : LiveManagers())
        if (manager->serial_ == serial) return manager;
    return nullptr;
}

Tween* TweenManager::Find(uint32_t slot, uint32_t generation) const {
    if (slot >= slots_.size()) return nullptr;
    Tween* tween = slots_[slot].get();
    // The generation tells the present user of a slot from earlier ones, and the alive test covers
    // a record that has ended but still waits for Compact.
    return tween->alive && tween->generation == generation ? tween : nullptr;
}

bool TweenManager::TimingLocked(const Tween& tween) const {
    if (tween.started || tween.appliedAtCall) return true;
    // A step inside a sequence is locked as soon as the sequence starts, even if the step itself
    // has not been reached, because StartSequence has already used its delay and loops.
    return tween.parent != Tween::kNoParent && slots_[tween.parent]->started;
}

// ---- making tweens

TweenHandle TweenManager::Move(Transform& target, Vec3 to, float duration) {
    return CreateValue(OwnerOf(target), Reader(&target, TransformProperty::Position),
                       Writer(&target, TransformProperty::Position, Tween::kAllAxes), to, Tween::kAllAxes, duration);
}

TweenHandle TweenManager::MoveX(Transform& target, float x, float duration) {
    // The zeros for y and z are placeholders: the axis mask makes Start keep the current values
    // and Writer leave those components alone.
    return CreateValue(OwnerOf(target), Reader(&target, TransformProperty::Position),
                       Writer(&target, TransformProperty::Position, Tween::kAxisX), {x, 0, 0}, Tween::kAxisX,
                       duration);
}

TweenHandle TweenManager::MoveY(Transform& target, float y, float duration) {
    return CreateValue(OwnerOf(target), Reader(&target, TransformProperty::Position),
                       Writer(&target, TransformProperty::Position, Tween::kAxisY), {0, y, 0}, Tween::kAxisY,
                       duration);
}

TweenHandle TweenManager::MoveLocal(Transform& target, Vec3 to, float duration) {
    return CreateValue(OwnerOf(target), Reader(&target, TransformProperty::LocalPosition),
                       Writer(&target, TransformProperty::LocalPosition, Tween::kAllAxes), to, Tween::kAllAxes,
                       duration);
}

TweenHandle TweenManager::MoveLocalX(Transform& target, float x, float duration) {
    return CreateValue(OwnerOf(target), Reader(&target, TransformProperty::LocalPosition),
                       Writer(&target, TransformProperty::LocalPosition, Tween::kAxisX), {x, 0, 0}, Tween::kAxisX,
                       duration);
}

TweenHandle TweenManager::MoveLocalY(Transform& target, float y, float duration) {
    return CreateValue(OwnerOf(target), Reader(&target, TransformProperty::LocalPosition),
                       Writer(&target, TransformProperty::LocalPosition, Tween::kAxisY), {0, y, 0}, Tween::kAxisY,
                       duration);
}

TweenHandle TweenManager::Scale(Transform& target, Vec3 to, float duration) {
    return CreateValue(OwnerOf(target), Reader(&target, TransformProperty::LocalScale),
                       Writer(&target, TransformProperty::LocalScale, Tween::kAllAxes), to, Tween::kAllAxes,
                       duration);
}

TweenHandle TweenManager::Scale(Transform& target, float uniform, float duration) {
    return Scale(target, Vec3(uniform, uniform, uniform), duration);
}

TweenHandle TweenManager::Rotate(Transform& target, float zDegrees, float duration) {
    // The angle travels in z with x and y at 0 on both sides, so all axes can be written. The last
    // argument asks for the short way round.
    return CreateValue(OwnerOf(target), Reader(&target, TransformProperty::RotationZ),
                       Writer(&target, TransformProperty::RotationZ, Tween::kAllAxes), {0, 0, zDegrees},
                       Tween::kAllAxes, duration, true);
}

TweenHandle TweenManager::ShakePosition(Transform& target, float duration, Vec3 strength, int vibrato,
                                        float randomness, bool fadeOut) {
    // The offsets swing around the position captured when the shake starts. All three axes are
    // written, so a move of the same transform running at the same time is overwritten or
    // overwrites it, depending on which is stepped last.
    return CreateShake(target, Reader(&target, TransformProperty::Position),
                       Writer(&target, TransformProperty::Position, Tween::kAllAxes), duration, strength, vibrato,
                       randomness, fadeOut);
}

TweenHandle TweenManager::ShakeRotation(Transform& target, float duration, Vec3 strength, int vibrato,
                                        float randomness, bool fadeOut) {
    // Only strength.z shows, since writing RotationZ takes just the z component.
    return CreateShake(target, Reader(&target, TransformProperty::RotationZ),
                       Writer(&target, TransformProperty::RotationZ, Tween::kAllAxes), duration, strength, vibrato,
                       randomness, fadeOut);
}

TweenHandle TweenManager::To(const Object& owner, std::function<float()> get, std::function<void(float)> set,
                             float to, float duration) {
    // A single float rides in x, and the wrappers convert it on the way in and out.
    return CreateValue(
        owner.id(), [get = std::move(get)] { return Vec3(get(), 0, 0); }, [set = std::move(set)](Vec3 v) { set(v.x); },
        Vec3(to, 0, 0), Tween::kAxisX, duration);
}

TweenHandle TweenManager::To(const Object& owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
                             float duration) {
    return CreateValue(owner.id(), std::move(get), std::move(set), to, Tween::kAllAxes, duration);
}

TweenSequenceHandle TweenManager::Sequence(const Object& owner) {
    if (!ObjectRegistry::IsAlive(owner.id())) return {};
    Tween& sequence = Allocate(owner.id());
    sequence.kind = TweenKind::Sequence;
    // The record's default ease is OutQuad, which would bend the whole timeline; a sequence runs
    // evenly unless SetEase says otherwise.
    sequence.ease = Ease::Linear;
    return TweenSequenceHandle(HandleOf(sequence));
}

TweenHandle TweenManager::CreateValue(ObjectId owner, std::function<Vec3()> read, std::function<void(Vec3)> write,
                                      Vec3 to, uint8_t axes, float duration, bool shortestRotation) {
    if (!ObjectRegistry::IsAlive(owner)) return {};
    Tween& tween = Allocate(owner);
    // Taken before ApplyAtCall, which may mark the record dead and raise its generation. A handle
    // made afterwards would carry the new generation and could match the next tween placed in this
    // slot.
    const TweenHandle handle = HandleOf(tween);
    tween.read = std::move(read);
    tween.write = std::move(write);
    tween.endValue = to;
    tween.axes = axes;
    tween.shortestRotation = shortestRotation;
    tween.duration = NonNegative(duration);
    // The end value is written at once, but the record stays active until an update finishes it,
    // so a caller can still set OnComplete on the returned handle.
    if (tween.duration <= 0) ApplyAtCall(tween);
    return handle;
}

TweenHandle TweenManager::CreateShake(Transform& target, std::function<Vec3()> read, std::function<void(Vec3)> write,
                                      float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    if (!ObjectRegistry::IsAlive(OwnerOf(target))) return {};
    Tween& tween = Allocate(OwnerOf(target));
    const TweenHandle handle = HandleOf(tween);
    tween.kind = TweenKind::Shake;
    tween.ease = Ease::Linear;  // the swings themselves are evenly spaced
    tween.read = std::move(read);
    tween.write = std::move(write);
    tween.shakeStrength = strength;
    tween.shakeVibrato = std::max(vibrato, 1);
    tween.shakeRandomness = std::clamp(randomness, 0.0f, 180.0f);
    tween.shakeFadeOut = fadeOut;
    // Each shake takes its own seed, so two started together follow different paths while one
    // shake can be evaluated again at any time with the same result.
    tween.shakeSeed = nextShakeSeed_++;
    tween.duration = NonNegative(duration);
    if (tween.duration <= 0) ApplyAtCall(tween);
    return handle;
}

// Takes the slot freed last, or adds one. Records are held through unique_ptr, so a Tween
// reference stays valid when slots_ grows during a callback. A reused record was already reset by
// Recycle, and its generation carries on.
Tween& TweenManager::Allocate(ObjectId owner) {
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots_.size());
        slots_.push_back(std::make_unique<Tween>());
    }
    Tween& tween = *slots_[slot];
    tween.slot = slot;
    tween.alive = true;
    tween.owner = owner;
    active_.push_back(slot);
    return tween;
}

TweenHandle TweenManager::HandleOf(const Tween& tween) const { return {serial_, tween.slot, tween.generation}; }

void TweenManager::ApplyAtCall(Tween& tween) {
    bool applied = false;
    RunGuarded("tween", [&] {
        tween.Start();
        tween.ApplyAt(0, true);
        applied = true;
    });
    // If reading or writing the target threw, the flag is still false and the tween ends here
    // without OnComplete.
    if (applied)
        tween.appliedAtCall = true;
    else
        MarkDead(tween);
}

// ---- running

void TweenManager::Update(const Time& time) {
    // Tweens made by callbacks during this update start with the next one.
    const size_t count = active_.size();
    // Indexes are used because a callback that makes a tween can reallocate active_. Entries are
    // only appended during the loop, never removed, so the first count positions keep their
    // meaning.
    for (size_t i = 0; i < count; ++i) {
        Tween& tween = *slots_[active_[i]];
        // Steps are played by their sequence; advancing them here as well would move them twice.
        if (!tween.alive || tween.parent != Tween::kNoParent) continue;
        Step(tween, tween.unscaledTime ? time.unscaledDeltaTime() : time.deltaTime());
    }
    Compact();
}

void TweenManager::Step(Tween& tween, float deltaTime) {
    if (!ObjectRegistry::IsAlive(tween.owner)) {
        MarkDead(tween);
        return;
    }
    tween.elapsed += deltaTime;
    // Time beyond the delay is kept: with delay 1 and elapsed 1.2 the tween is already 0.2 seconds
    // in, so the delay is not rounded up to a frame.
    const double t = tween.elapsed - tween.delay;
    if (t < 0) return;
    bool finished = false, ran = false;
    RunGuarded("tween update", [&] {
        finished = Advance(tween, t);
        ran = true;
    });
    // An exception ends the tween without OnComplete; otherwise the same failure could come back
    // every frame.
    if (!ran)
        MarkDead(tween);
    else if (finished && tween.alive)  // a callback may have killed or completed it already
        Finish(tween);
}

bool TweenManager::Advance(Tween& tween, double t) {
    if (tween.kind == TweenKind::Sequence) return AdvanceSequence(tween, t);
    // The value was written when the tween was made, so only completion is left. Writing again
    // would undo changes made to the target since then.
    if (tween.appliedAtCall) return true;
    // Start values are read here, after the delay, so the tween sets out from wherever the target
    // is by then.
    if (!tween.started) tween.Start();
    tween.ApplyAt(t, true);
    return tween.IsPastEnd(t);
}

void TweenManager::Finish(Tween& tween) {
    // Marked dead before the callback runs: inside OnComplete the handle is already inactive, and
    // killing it again cannot complete it twice. The record's memory stays until Compact.
    MarkDead(tween);
    // An endless tween completed through KillTween stops at this point, without its callback.
    if (tween.endless() || !tween.onComplete) return;
    std::function<void()> callback = std::move(tween.onComplete);
    RunGuarded("tween OnComplete", callback);
}

void TweenManager::KillTween(Tween& tween, bool complete) {
    // A step is left to its sequence, whose timeline still refers to the step's slot.
    if (!tween.alive || tween.parent != Tween::kNoParent) return;
    // Completing would write to the target, so with the owner gone the tween is just dropped.
    if (!complete || !ObjectRegistry::IsAlive(tween.owner)) {
        MarkDead(tween);
        return;
    }
    bool ran = false;
    RunGuarded("tween complete", [&] {
        CompleteNow(tween);
        ran = true;
    });
    if (!ran)
        MarkDead(tween);
    else if (tween.alive)
        Finish(tween);
}

void TweenManager::CompleteNow(Tween& tween) {
    if (tween.kind == TweenKind::Sequence) return CompleteSequence(tween);
    if (tween.appliedAtCall) return;
    // A tween killed during its delay has not read its target yet, and its end values are built
    // from that reading.
    if (!tween.started) tween.Start();
    // There is no last loop to jump to, so the current one is finished: with duration 2 and 5
    // seconds played, loop 2 is taken to its end. During the delay the time is negative and LoopAt
    // gives 0.
    if (tween.endless())
        tween.ApplyLoopEnd(tween.LoopAt(tween.elapsed - tween.delay));
    else
        tween.ApplyAt(tween.span(), true);
}

void TweenManager::MarkDead(Tween& tween) {
    if (!tween.alive) return;
    tween.alive = false;
    // Every handle to this record goes stale here. On wrap-around 0 is skipped, as it is the
    // generation of a default handle.
    if (++tween.generation == 0) tween.generation = 1;
    if (tween.kind != TweenKind::Sequence) return;
    // Steps end with their sequence. The recursion is one level deep because AddToSequence refuses
    // sequences as steps.
    for (const SequenceEntry& entry : tween.entries)
        if (entry.kind == SequenceEntry::Kind::Tween) MarkDead(*slots_[entry.slot]);
}

int TweenManager::Kill(const Object& owner, bool complete) {
    const ObjectId id = owner.id();
    int stopped = 0;
    // Fixed before the loop, so tweens made by an OnComplete callback for the same owner are not
    // killed in this call.
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween& tween = *slots_[active_[i]];
        // Steps are passed over and not counted, even when their owner matches; they stop only
        // with their sequence.
        if (!tween.alive || tween.parent != Tween::kNoParent || !(tween.owner == id)) continue;
        KillTween(tween, complete);
        ++stopped;
    }
    return stopped;
}

int TweenManager::Kill(const Transform& target, bool complete) { return Kill(target.gameObject(), complete); }

size_t TweenManager::ActiveCount() const {
    size_t count = 0;
    for (uint32_t slot : active_) {
        const Tween& tween = *slots_[slot];
        if (tween.alive && tween.parent == Tween::kNoParent) ++count;
    }
    return count;
}

// Drops finished records from the run list and frees their slots; steps of a sequence go with it.
void TweenManager::Compact() {
    recycle_.clear();
    size_t kept = 0;
    for (uint32_t slot : active_) {
        const Tween& tween = *slots_[slot];
        // Once a tween has joined a sequence it leaves the run list here. Its slot is not freed,
        // since the sequence's entry now holds it and Recycle releases it later.
        if (tween.parent != Tween::kNoParent) continue;
        if (tween.alive)
            active_[kept++] = slot;
        else
            recycle_.push_back(slot);
    }
    active_.resize(kept);
    for (uint32_t slot : recycle_) Recycle(slot);
}

void TweenManager::Recycle(uint32_t slot) {
    Tween& tween = *slots_[slot];
    // Steps go first, because resetting the record below clears the entries that name them.
    for (const SequenceEntry& entry : tween.entries)
        if (entry.kind == SequenceEntry::Kind::Tween) Recycle(entry.slot);
    // The generation must survive the reset. Starting again at 1 would let an old handle match a
    // new tween in this slot.
    const uint32_t generation = tween.generation;
    tween = Tween{};
    tween.generation = generation;
    freeSlots_.push_back(slot);
}

// ---- sequences

void TweenManager::AddToSequence(Tween& sequence, const TweenHandle& step, bool join) {
    // Slot numbers mean something only within one manager, so a handle from another manager is
    // ignored.
    Tween* tween = step.manager_ == serial_ ? Find(step.slot_, step.generation_) : nullptr;
    if (!tween) return;  // a tween that has already ended, or whose owner is gone
    if (sequence.started || tween == &sequence || tween->kind == TweenKind::Sequence ||
        tween->parent != Tween::kNoParent ||
        (tween->started && !tween->appliedAtCall)) {
        Log::Error("tween: a sequence takes only new tweens, before it starts, and no sequence");
        return;
    }
    if (tween->appliedAtCall) {
        // A zero-duration tween wrote its end value when it was made; in a sequence it waits for its turn.
        RunGuarded("tween", [&] { tween->ApplyAt(0, false); });
        // Clearing both flags makes the step read its start value again when the sequence reaches
        // it, after earlier steps may have changed the target.
        tween->appliedAtCall = false;
        tween->started = false;
    }
    // From now on Update, Kill and ActiveCount pass this record by.
    tween->parent = sequence.slot;
    SequenceEntry entry;
    entry.kind = SequenceEntry::Kind::Tween;
    entry.joinsPrevious = join;
    entry.slot = tween->slot;
    sequence.entries.push_back(std::move(entry));
}

void TweenManager::AddEntry(Tween& sequence, SequenceEntry entry) {
    if (sequence.started) {
        Log::Error("tween: steps are added to a sequence before it starts");
        return;
    }
    sequence.entries.push_back(std::move(entry));
}

// Lays the steps on the timeline: an appended step starts where everything before it has ended,
// a joined tween where the tween appended last started.
void TweenManager::StartSequence(Tween& sequence) {
    // Appending A (2 s), joining B (3 s) and appending C (1 s) gives starts 0, 0 and 3 and a
    // duration of 4: B moves the end to 3 but leaves lastAppended at A's start. Intervals and
    // callbacks do not change lastAppended either.
    double end = 0, lastAppended = 0;
    for (SequenceEntry& entry : sequence.entries) {
        entry.start = end;
        entry.length = 0;
        entry.applied = -1;
        if (entry.kind == SequenceEntry::Kind::Interval) entry.length = entry.interval;
        if (entry.kind == SequenceEntry::Kind::Tween) {
            Tween& step = *slots_[entry.slot];
            if (step.endless()) step.loops = 1;  // an endless step would never let the sequence end
            // The step's own delay is part of its length, so what follows waits for it as well.
            entry.length = double(step.delay) + step.span();
            if (entry.joinsPrevious)
                entry.start = lastAppended;
            else
                lastAppended = end;
        }
        end = std::max(end, entry.start + entry.length);
    }
    sequence.duration = static_cast<float>(end);
    sequence.started = true;
    sequence.currentLoop = 0;
    sequence.position = 0;
}

bool TweenManager::AdvanceSequence(Tween& sequence, double t) {
    if (!sequence.started) StartSequence(sequence);
    const double length = sequence.duration;
    // With nothing but instant steps there is no time to divide by: everything plays once and the
    // sequence ends, whatever its loops.
    if (length <= 0) {
        MoveSequenceTo(sequence, 0);
        return true;
    }
    const bool done = sequence.IsPastEnd(t);
    const int64_t loop =
        done ? std::max(sequence.loops, 1) - 1 : static_cast<int64_t>(std::floor(t / length));
    // A long frame can cross several loops. With length 1 and t = 2.3, loops 0 and 1 are each
    // played to their end before loop 2 moves to 0.3, so callbacks in the crossed loops still run.
    while (sequence.currentLoop < loop) {
        MoveSequenceTo(sequence, SequencePosition(sequence, sequence.currentLoop, length));
        // A callback in the loop just played may have killed the sequence.
        if (!sequence.alive) return false;
        ++sequence.currentLoop;
        // A Yoyo loop begins where the last one stopped, so only the other types go back to the
        // start values.
        if (sequence.loopType != LoopType::Yoyo) RewindSequence(sequence);
    }
    MoveSequenceTo(sequence, SequencePosition(sequence, loop, done ? length : t - double(loop) * length));
    return done;
}

// Jumps straight to the final state. Loops in between are not played, so their callbacks do not
// run. An endless sequence finishes the loop it is in.
void TweenManager::CompleteSequence(Tween& sequence) {
    if (!sequence.started) StartSequence(sequence);
    const int64_t lastLoop = sequence.endless() ? sequence.currentLoop : std::max(sequence.loops, 1) - 1;
    if (sequence.loopType == LoopType::Yoyo && lastLoop % 2 == 1)
        RewindSequence(sequence);  // an even number of Yoyo loops ends where it began
    else
        MoveSequenceTo(sequence, sequence.duration);
}

double TweenManager::SequencePosition(const Tween& sequence, int64_t loop, double raw) const {
    const double length = sequence.duration;
    const float eased = sequence.EasedProgress(loop, static_cast<float>(raw / length));
    // Back eases leave the range 0 to 1, and the timeline has nothing outside it. In a linear
    // 4-second sequence, raw time 1 gives position 1, or 3 in a backward Yoyo loop.
    return std::clamp(double(eased) * length, 0.0, length);
}

// Plays the steps from the sequence's last position to the new one: forwards in order, backwards
// in reverse order, so later steps on the same property win going forwards and earlier ones going back.
void TweenManager::MoveSequenceTo(Tween& sequence, double position) {
    // An equal position counts as forwards; otherwise the first move, from 0 to 0, would not enter
    // the steps that start at 0.
    const bool forward = position >= sequence.position;
    sequence.position = position;
    std::vector<SequenceEntry>& entries = sequence.entries;  // fixed once the sequence has started
    if (forward) {
        // Stops as soon as a callback kills the sequence, so no later step writes after that.
        for (size_t i = 0; i < entries.size() && sequence.alive; ++i) EnterForward(entries[i], position);
    } else {
        for (size_t i = entries.size(); i-- > 0 && sequence.alive;) EnterBackward(entries[i], position);
    }
}

void TweenManager::EnterForward(SequenceEntry& entry, double position) {
    if (position < entry.start) return;
    // Past the end of the step, local time stays at its length: a move that jumps over a whole
    // step still applies its end value.
    double local = std::min(position - entry.start, entry.length);
    if (local >= entry.length - Tween::kEndTolerance) local = entry.length;
    // Nothing new to play. A finished step is therefore written once and its OnComplete runs once
    // per pass; a callback has length 0, so it runs only on entry.
    if (local == entry.applied) return;
    entry.applied = local;
    if (entry.kind == SequenceEntry::Kind::Callback) {
        if (entry.callback) RunGuarded("sequence callback", entry.callback);
        return;
    }
    if (entry.kind != SequenceEntry::Kind::Tween) return;
    Tween& step = *slots_[entry.slot];
    if (!ObjectRegistry::IsAlive(step.owner)) return;
    const double t = local - step.delay;
    // Still in the step's own delay and never started, so the target is left alone.
    if (t < 0 && !step.started) return;
    // Captured on the first pass only. Later loops reuse these values, which keeps each loop
    // identical.
    if (!step.started) step.Start();
    step.ApplyAt(t, true);
    if (local >= entry.length && step.onComplete) {
        std::function<void()> callback = step.onComplete;  // the callback may set a new one
        RunGuarded("tween OnComplete", callback);
    }
}

// Callbacks run only going forwards; a step played back to its start runs again on the next pass.
void TweenManager::EnterBackward(SequenceEntry& entry, double position) {
    // Never reached on this pass, so there is nothing to take back.
    if (entry.applied < 0) return;
    const double local = position - entry.start;
    // The new position is still beyond what this step has played. A step starting at 1 with 2
    // seconds applied is untouched at position 3.5, where local is 2.5.
    if (local > 0 && local >= entry.applied) return;
    // Reaching the start marks the step as not reached, which lets it, or a callback, be entered
    // again going forwards.
    entry.applied = local > 0 ? local : -1;
    if (entry.kind != SequenceEntry::Kind::Tween) return;
    Tween& step = *slots_[entry.slot];
    if (!step.started || !ObjectRegistry::IsAlive(step.owner)) return;
    // At or before the end of the step's delay this writes its start value, so a zero-duration
    // step is undone as well.
    step.ApplyAt(local - step.delay, false);
}

// Back to the start values in reverse order, for the next Restart loop.
void TweenManager::RewindSequence(Tween& sequence) {
    for (size_t i = sequence.entries.size(); i-- > 0;) {
        SequenceEntry& entry = sequence.entries[i];
        if (entry.applied < 0) continue;
        // Reset for callbacks and intervals too, or callbacks would not run in the next loop.
        entry.applied = -1;
        if (entry.kind != SequenceEntry::Kind::Tween) continue;
        Tween& step = *slots_[entry.slot];
        // A started step keeps its captured values and only shows the first one again, so the next
        // loop does not read the target anew.
        if (step.started && ObjectRegistry::IsAlive(step.owner)) step.ApplyAt(0, false);
    }
    // With the position at 0, the next MoveSequenceTo counts as a forward move.
    sequence.position = 0;
}

}  // namespace platform
