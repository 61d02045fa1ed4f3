/*
 * Scales the camera's orthographic size by how far the screen's shape is from 9:16, using the safe
 * area recorded at construction.
 */
#include "presentation/_ResizeCam.h"

#include <cmath>

#include "platform/core/Log.h"
#include "presentation/_ScreenHelper.h"

_ResizeCam::_ResizeCam(platform::Camera& camera) : _cam(&camera), _infoMainCamera(camera) {}

void _ResizeCam::ResizeCam(platform::Vec2 sizeScreen) {
    // Written as a negation so that NaN is refused too.
    if (!(sizeScreen.x > 0 && sizeScreen.y > 0)) {
        platform::Log::Warning(platform::Cat("camera fit skipped: the safe area is ", sizeScreen.x, " x ",
                                             sizeScreen.y, " pixels"));
        return;
    }
    platform::Camera* cam = _cam.get();
    if (!cam) return;
    const float reference = _infoMainCamera.ratioDefaultScaleCanvas();
    const float ratio = sizeScreen.x / sizeScreen.y;
    if (!(std::fabs(ratio - reference) > 0)) return;  // exactly 9:16: the designer size stands
    isPad = std::fabs(sizeScreen.x / sizeScreen.y - 0.75f) < 0.02f;
    // Tablets start from a constant, other screens from the current size, so a repeated call there
    // scales again.
    const float base = isPad ? kSizePad : cam->orthographicSize();
    // At 1080 x 2400 the ratio is 0.45, so the size grows 1.25 times; at 3:4 it is 0.75 x 12.8 =
    // 9.6.
    cam->set_orthographicSize(reference / ratio * base);
}

platform::Vec2 _ResizeCam::GetSizeScreenDevice() const { return _ScreenHelper(_infoMainCamera).sizeScreen(); }

float _ResizeCam::GetRatioWidthPerHeightScreen() const {
    const platform::Vec2 size = GetSizeScreenDevice();
    const float ratio = size.y > 0 ? size.x / size.y : 0;
    const float reference = _infoMainCamera.ratioDefaultScaleCanvas();
    if (ratio > reference) return 1;
    if (ratio < reference) return 0;
    return 0.5f;
}
