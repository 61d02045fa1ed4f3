#pragma once
#include "platform/engine/Handle.h"
#include "platform/engine/2d/Camera.h"

// The main camera and the screen's safe area as they were when it was made.
class _InfoMainCamera {
public:
    explicit _InfoMainCamera(platform::Camera& camera);

    platform::Camera* Camera() const { return _camera.get(); }
    float WidthScreen() const { return _widthScreen; }
    float HeightScreen() const { return _heightScreen; }
    float ratioDefaultScaleCanvas() const { return _ratioDefaultScaleCanvas; }
    float indexScaleHeightScreen() const { return _indexScaleHeightScreen; }
    float IndexScaleHeightFollowCanvas() const { return _indexScaleHeightFollowCanvas; }

private:
    platform::Handle<platform::Camera> _camera;
    float _ratioDefaultScaleCanvas = 0.5625f;  // 9:16, the shape the board is designed for
    float _heightCam = 0;
    float _widthCam = 0;
    float _widthScreen = 0;
    float _heightScreen = 0;
    float _indexScaleHeightScreen = 0;
    float _indexScaleHeightFollowCanvas = 0;
};
