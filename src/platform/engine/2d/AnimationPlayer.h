#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/2d/FrameAnimation.h"
#include "platform/engine/Component.h"

namespace platform {

// Plays one of its named frame animations at a time on game time, while its object is
// active. Setting an animation replaces the one playing. A non-looping animation that plays
// to its end stays on its last frame and reports its completion once; a looping one never
// completes. A renderer draws currentFrame() where the object stands.
class AnimationPlayer : public Component {
public:
    using CompleteHandler = std::function<void(const std::string& animationName)>;

    // Adds an animation, or replaces the one of the same name.
    void AddAnimation(FrameAnimation animation);
    bool HasAnimation(const std::string& name) const;

    // Starts the named animation from its first frame. An unknown name is logged and leaves
    // the current animation playing; the result tells which happened.
    bool SetAnimation(const std::string& name, bool loop);

    // Name of the animation set last; empty before the first one.
    const std::string& currentAnimation() const;
    // Sprite name of the frame showing now; empty when nothing is set or it has no frames.
    std::string currentFrame() const;
    bool isLooping() const { return loop_; }
    bool isComplete() const { return complete_; }

    void set_onComplete(CompleteHandler handler) { onComplete_ = std::move(handler); }

    void Update() override;

private:
    void Advance(float seconds);
    const FrameAnimation* Find(const std::string& name) const;
    const FrameAnimation* Current() const;

    std::vector<FrameAnimation> animations_;
    int current_ = -1;
    bool loop_ = false;
    bool complete_ = false;
    double elapsed_ = 0;
    CompleteHandler onComplete_;
};

}  // namespace platform
