/*
 * Puts a won item's sprite on a popup's gift image, poses it and, when asked, shakes it. Display
 * runs in a fixed order: the sprite is sized to fit its final pose, then rotation and scale are
 * applied, then a delayed task starts the shake. The image is held through a handle that is
 * checked on entry, so without an image these calls do nothing.
 */
#include "popups/_BaseGiftShow.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tasks/SequenceScheduler.h"
#include "platform/tasks/WaitForSeconds.h"

namespace {
constexpr float kWaitBeforeShake = 0.1f;
constexpr float kShakePop = 1.1f;
constexpr float kShakeDuration = 0.8f;
constexpr float kShakeAngle = -20;
constexpr int kShakeVibrato = 20;
constexpr float kShakeRandomness = 90;
constexpr float kScaleBackDuration = 0.5f;
}  // namespace

_BaseGiftShow::_BaseGiftShow(platform::Image* image) : _imageGift(image) {
    // Read once here because ShowImageGift overwrites sizeDelta; measuring later would give the
    // last gift's size instead of the template's.
    if (const auto* rect = image ? image->GetComponent<platform::RectTransform>() : nullptr) _box = rect->sizeDelta();
}

void _BaseGiftShow::ShowImageGift(const platform::Sprite& sprite, float rotationZ, float poseScale) {
    platform::Image* image = _imageGift.get();
    if (!image) return;
    image->gameObject().SetActive(true);
    image->transform().set_localScale(platform::Vec3::One());
    image->set_sprite(sprite.name());
    if (auto* rect = image->GetComponent<platform::RectTransform>())
        rect->set_sizeDelta(sprite.pixelSize() * FitInBox(sprite.pixelSize(), rotationZ, poseScale));
}

// Measures the upright rectangle around the turned sprite. A 200x100 sprite turned 90 degrees at
// scale 1 covers 100x200; in a 150x150 box the factors are 1.5 and 0.75, so it returns 0.75.
float _BaseGiftShow::FitInBox(platform::Vec2 size, float rotationZ, float poseScale) const {
    const float turn = rotationZ * platform::kDegToRad;
    const float c = std::fabs(std::cos(turn)), s = std::fabs(std::sin(turn));
    const platform::Vec2 posed{(size.x * c + size.y * s) * poseScale, (size.x * s + size.y * c) * poseScale};
    // An empty size on either side keeps the native size and avoids dividing by zero.
    if (posed.x <= 0 || posed.y <= 0 || _box.x <= 0 || _box.y <= 0) return 1;
    return std::min({1.0f, _box.x / posed.x, _box.y / posed.y});
}

void _BaseGiftShow::DisplayGift(const platform::Sprite& sprite, float rotationZ, float scale, bool shake) {
    platform::Image* image = _imageGift.get();
    if (!image) return;
    ShowImageGift(sprite, rotationZ, scale);
    platform::Transform& transform = image->transform();
    if (rotationZ == 0)
        transform.set_localEulerAngles(platform::Vec3());
    else
        platform::Engine::Current().tweens().Rotate(transform, rotationZ, 0);  // a zero-length tween writes at once
    // Must follow ShowImageGift, which resets the scale to 1.
    transform.set_localScale(platform::Vec3(scale, scale, scale));
    if (shake) ShakeImageGift();
}

void _BaseGiftShow::ShakeImageGift() {
    if (platform::Image* image = _imageGift.get()) platform::RunSequence(WaitShakeImageGift(image->gameObject(), image->transform()));
}

platform::TweenSequenceHandle _BaseGiftShow::ShakeImage(platform::Transform& target, float valueScale) {
    platform::TweenManager& tweens = platform::Engine::Current().tweens();
    platform::TweenSequenceHandle sequence = tweens.Sequence(target.gameObject());
    // The zero-length pop writes its scale during this call, before the sequence first updates:
    // 0.5 becomes 0.55.
    sequence.Append(tweens.Scale(target, valueScale * kShakePop, 0))
        .Append(tweens.ShakeRotation(target, kShakeDuration, {0, 0, kShakeAngle}, kShakeVibrato, kShakeRandomness,
                                     true))
        .Append(tweens.Scale(target, valueScale, kScaleBackDuration));
    // Eases the whole 1.3 s timeline, not each step.
    sequence.SetEase(platform::Ease::InBack);
    return sequence;
}

// Owned by the image's object, so the shake ends with it.
platform::Sequence _BaseGiftShow::WaitShakeImageGift(platform::Owner, platform::Transform& target) {
    co_await platform::WaitForSeconds(kWaitBeforeShake);
    // Only x is read, and ShakeImage writes it back to all axes, so the scale has to be uniform.
    const float valueScale = target.localScale().x;
    co_await platform::WaitForSeconds(kWaitBeforeShake);
    ShakeImage(target, valueScale);
}
