#include "presentation/_InfoMainCamera.h"

#include "platform/engine/Screen.h"

_InfoMainCamera::_InfoMainCamera(platform::Camera& camera) : _camera(&camera) {
    const platform::Rect safeArea = platform::Screen::safeArea();
    _heightCam = camera.orthographicSize();
    _widthCam = _heightCam * camera.aspect();
    _widthScreen = safeArea.width;
    _heightScreen = safeArea.height;
    _indexScaleHeightScreen = _heightScreen / 1280.0f;
    // A safe area of no width (a minimised window) has no shape to follow.
    _indexScaleHeightFollowCanvas = _widthScreen > 0 ? _heightScreen / _widthScreen * _ratioDefaultScaleCanvas : 0;
}
