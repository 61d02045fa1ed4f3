#pragma once
#include "platform/core/Math.h"
#include "platform/engine/Handle.h"
#include "platform/engine/2d/Camera.h"
#include "presentation/_InfoMainCamera.h"

// Fits the camera's orthographic size to the screen shape, so the board keeps its width on any
// screen: taller screens see more height, and 3:4 tablets get a fixed size.
class _ResizeCam {
public:
    explicit _ResizeCam(platform::Camera& camera);

    // A safe area without width or height (a minimised window) leaves the camera as it is.
    void ResizeCam(platform::Vec2 sizeScreen);
    // Safe-area width and height.
    platform::Vec2 GetSizeScreenDevice() const;
    // 1 when the screen is wider than 9:16, 0 when narrower, 0.5 when equal.
    float GetRatioWidthPerHeightScreen() const;

    bool isPad = false;

private:
    static constexpr float kSizePad = 12.8f;

    platform::Handle<platform::Camera> _cam;
    _InfoMainCamera _infoMainCamera;
};
