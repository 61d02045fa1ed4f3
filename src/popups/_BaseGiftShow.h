#pragma once
#include "platform/engine/Handle.h"
#include "platform/engine/2d/Sprite.h"
#include "platform/tasks/Owner.h"
#include "platform/tasks/Sequence.h"
#include "platform/tween/TweenSequenceHandle.h"

namespace platform {
class Image;
class Transform;
}  // namespace platform

// What the gift shows have in common: they put the won item on a popup's gift image and shake it.
// A show made only for picking has no image; then nothing is shown.
class _BaseGiftShow {
public:
    explicit _BaseGiftShow(platform::Image* image);

    // Shows the gift image at scale 1 with the sprite at its native size, made smaller, keeping
    // its aspect, where its pose (turned by rotationZ degrees, at poseScale) would pass the box
    // the template gave the image.
    void ShowImageGift(const platform::Sprite& sprite, float rotationZ = 0, float poseScale = 1);
    // Waits 0.1 s, reads the image's scale, waits 0.1 s and shakes it about that scale.
    void ShakeImageGift();
    // A pop to 1.1 times valueScale, a fading rotation shake, and back to valueScale.
    static platform::TweenSequenceHandle ShakeImage(platform::Transform& target, float valueScale);

    platform::Image* imageGift() const { return _imageGift.get(); }

protected:
    // The display of a won item: ShowImageGift, then the rotation about z (none is 0), the scale
    // on all axes, and the shake when asked.
    void DisplayGift(const platform::Sprite& sprite, float rotationZ, float scale, bool shake);

private:
    // The factor (at most 1) that brings the posed size inside the box.
    float FitInBox(platform::Vec2 size, float rotationZ, float poseScale) const;
    static platform::Sequence WaitShakeImageGift(platform::Owner owner, platform::Transform& target);

    platform::Handle<platform::Image> _imageGift;
    platform::Vec2 _box;  // the image's size in the template
};
