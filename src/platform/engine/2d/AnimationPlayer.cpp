/*
 * Plays frame animations by accumulating time and working out the visible frame only when asked.
 * Update feeds the frame's delta time to Advance, which adds it to elapsed_ and detects the end;
 * currentFrame turns elapsed_ into a frame without changing anything. SetAnimation selects the
 * animation and resets that shared state.
 */
#include "platform/engine/2d/AnimationPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace platform {

void AnimationPlayer::AddAnimation(FrameAnimation animation) {
    for (auto& existing : animations_)
        if (existing.name == animation.name) {
            // Replaced in place, so current_ keeps its meaning. If this one is playing, elapsed_
            // and complete_ carry over to the new frames.
            existing = std::move(animation);
            return;
        }
    animations_.push_back(std::move(animation));
}

bool AnimationPlayer::HasAnimation(const std::string& name) const { return Find(name) != nullptr; }

bool AnimationPlayer::SetAnimation(const std::string& name, bool loop) {
    const FrameAnimation* animation = Find(name);
    if (!animation) {
        Log::Error(Cat("animation \"", name, "\" not found on \"", gameObject().name(), "\""));
        return false;
    }
    // An index, not a pointer, because adding animations can move the vector's elements. Setting
    // the animation already playing restarts it.
    current_ = static_cast<int>(animation - animations_.data());
    loop_ = loop;
    complete_ = false;
    elapsed_ = 0;
    return true;
}

const std::string& AnimationPlayer::currentAnimation() const {
    static const std::string none;
    const FrameAnimation* animation = Current();
    return animation ? animation->name : none;
}

std::string AnimationPlayer::currentFrame() const {
    const FrameAnimation* animation = Current();
    if (!animation || animation->frames.empty()) return {};
    const size_t count = animation->frames.size();
    // Avoids dividing by zero; a looping animation never completes, so it stays on its first
    // frame.
    if (animation->duration <= 0) return complete_ ? animation->frames.back() : animation->frames.front();
    double t = elapsed_ / animation->duration;
    // With 4 frames over 2 seconds and 2.5 elapsed, t is 1.25: a loop wraps to 0.25, frame index
    // 1, while a single play stops at 1.0, whose index 4 is clamped to 3.
    t = loop_ ? t - std::floor(t) : std::min(t, 1.0);
    const size_t index = std::min(static_cast<size_t>(t * static_cast<double>(count)), count - 1);
    return animation->frames[index];
}

void AnimationPlayer::Update() { Advance(Engine::Current().time().deltaTime()); }

void AnimationPlayer::Advance(float seconds) {
    const FrameAnimation* animation = Current();
    if (!animation || complete_) return;
    elapsed_ += seconds;
    // A loop's elapsed_ is never wrapped here; currentFrame takes the fraction.
    if (loop_ || elapsed_ < animation->duration) return;
    complete_ = true;
    // The handler may set the next animation; it sees this one complete.
    const std::string finished = animation->name;
    // Passes a copy of the name, since a handler that adds an animation could move or replace the
    // stored one.
    if (onComplete_) RunGuarded("animation complete", [&] { onComplete_(finished); });
}

const FrameAnimation* AnimationPlayer::Find(const std::string& name) const {
    auto it = std::find_if(animations_.begin(), animations_.end(), [&](const auto& a) { return a.name == name; });
    return it == animations_.end() ? nullptr : &*it;
}

const FrameAnimation* AnimationPlayer::Current() const {
    return current_ < 0 ? nullptr : &animations_[static_cast<size_t>(current_)];
}

}  // namespace platform
