/*
 * Carries out handle calls on the manager's record. Each call looks up the manager by serial and
 * the record by slot and generation again, so a handle that outlived its tween or manager finds
 * nothing and the call has no effect.
 */
#include "platform/tween/TweenHandle.h"

#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace platform {

TweenManager* TweenHandle::Manager() const { return TweenManager::FindLive(manager_); }

Tween* TweenHandle::Resolve() const {
    TweenManager* manager = Manager();
    return manager ? manager->Find(slot_, generation_) : nullptr;
}

TweenHandle& TweenHandle::SetEase(Ease ease, float overshoot) {
    if (Tween* tween = Resolve()) {
        tween->ease = ease;
        tween->overshoot = overshoot;
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    Tween* tween = Resolve();
    // Sequence steps are laid out from their delay and span when the sequence starts, so a later
    // change would no longer match the timeline.
    if (tween && !Manager()->TimingLocked(*tween)) tween->delay = seconds < 0 ? 0 : seconds;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    Tween* tween = Resolve();
    if (tween && !Manager()->TimingLocked(*tween)) {
        tween->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        tween->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool unscaledTime) {
    if (Tween* tween = Resolve()) tween->unscaledTime = unscaledTime;
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (Tween* tween = Resolve()) tween->onComplete = std::move(callback);
    return *this;
}

void TweenHandle::Kill(bool complete) {
    if (Tween* tween = Resolve()) Manager()->KillTween(*tween, complete);
}

bool TweenHandle::IsActive() const { return Resolve() != nullptr; }

bool TweenHandle::IsPlaying() const {
    const Tween* tween = Resolve();
    // A zero-duration tween applied in its creating call already counts as started.
    return tween && tween->started;
}

}  // namespace platform
