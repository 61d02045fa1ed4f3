#pragma once
#include "platform/core/Math.h"

namespace platform {
class GameObject;
}
class _InfoMainCamera;

// Screen-shape checks, and switching a canvas scaler between following the height and the width.
class _ScreenHelper {
public:
    explicit _ScreenHelper(const _InfoMainCamera& infoMainCamera);

    platform::Vec2 sizeScreen() const { return _sizeScreen; }
    // A 3:4 screen, give or take 0.02.
    bool IsPad() const;
    // Set the match of the scaler on obj, or else on its nearest parent that has one; nothing
    // when none has.
    void HighlyAdapted(platform::GameObject& obj) const;
    void WidthAdapted(platform::GameObject& obj) const;

private:
    platform::Vec2 _sizeScreen;
};
